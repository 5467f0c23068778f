#pragma once
// A full matrix of doubles in row-major order. Element access takes the column first: Get(x, y) is
// column x of row y, at Data[x + y * Columns]. Operations on mismatched sizes work over the sizes
// they share (no reads past either matrix).
#include <optional>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace QORMaths::Kalman {

class Matrix {
public:
    std::vector<double> Data;

    Matrix() = default;
    Matrix(int cols, int rows) { Resize(cols, rows); }

    int Columns() const { return m_c; }
    int Rows() const { return m_r; }
    void Columns(int cols) { Resize(cols, m_r); }
    void Rows(int rows) { Resize(m_c, rows); }
    // A new size gives zeroed data, then the identity when square; the same size keeps the data.
    void Resize(int cols, int rows);
    void Set(const Matrix& m) { *this = m; }
    Matrix Clone() const { return *this; }
    double Get(int x, int y) const;
    void Set(int x, int y, double v);
    // Passes its indices to Get and Set in the same order.
    double operator()(int a, int b) const { return Get(a, b); }
    double Trace(int index) const { return Get(index, index); }
    void Zero();
    // Square matrices only; others are left unchanged.
    void SetIdentity();
    bool IsIdentity() const;
    static Matrix MakeIdentity(int rank);

    // Rows of a times columns of b, the inner sum over the smaller of a's columns and b's rows.
    static Matrix Multiply(const Matrix& a, const Matrix& b);
    void Multiply(const Matrix& b) { *this = Multiply(*this, b); }
    void Multiply(double scalar);
    static Matrix Multiply(const Matrix& m, double scalar);
    // a times the vector as a 3-row column.
    static Matrix Multiply(const Matrix& a, engine::Vector3 v);
    static Matrix MultiplyABAT(const Matrix& a, const Matrix& b);
    void Add(const Matrix& m);
    void Subtract(const Matrix& m);
    void Add(double scalar);
    void Subtract(double scalar);
    static Matrix Add(const Matrix& a, const Matrix& b);
    static Matrix Subtract(const Matrix& a, const Matrix& b);
    static Matrix Add(const Matrix& a, double scalar);
    static Matrix Subtract(const Matrix& a, double scalar);
    static Matrix Transpose(const Matrix& m);
    void Transpose() { *this = Transpose(*this); }
    // 0 unless square of size 1 to 3.
    double Determinant() const;
    // None unless square of size 1 to 3 with a non-zero determinant.
    static std::optional<Matrix> Invert(const Matrix& m);
    // On a 3 x 3 matrix: the transpose of the rotation matrix of the look rotation towards eye.
    void LookAt(engine::Vector3 eye);
    // k(row, column) set from a(row, column) through Set(row, column): k holds a's 3 x 3 transposed.
    static void copy(const engine::Matrix4x4& a, Matrix& k);
    static Matrix Cross_skew(engine::Vector3 w);

private:
    int m_c = 0;
    int m_r = 0;
};

}  // namespace QORMaths::Kalman
