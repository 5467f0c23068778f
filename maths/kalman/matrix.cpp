#include "maths/kalman/matrix.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/scene/log.h"

namespace QORMaths::Kalman {

void Matrix::Resize(int cols, int rows) {
    if (cols < 0 || rows < 0) {
        engine::Log::Error(engine::LogChannel::Maths, "Kalman::Matrix: a negative size is taken as 0");
        cols = std::max(cols, 0);
        rows = std::max(rows, 0);
    }
    if (cols == m_c && rows == m_r) return;
    m_c = cols;
    m_r = rows;
    Data.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0.0);
    SetIdentity();
}

double Matrix::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_c || y >= m_r) {
        engine::Log::Error(engine::LogChannel::Maths, "Kalman::Matrix::Get: element outside the matrix");
        return 0.0;
    }
    return Data[static_cast<std::size_t>(x + y * m_c)];
}

void Matrix::Set(int x, int y, double v) {
    if (x < 0 || y < 0 || x >= m_c || y >= m_r) {
        engine::Log::Error(engine::LogChannel::Maths, "Kalman::Matrix::Set: element outside the matrix");
        return;
    }
    Data[static_cast<std::size_t>(x + y * m_c)] = v;
}

void Matrix::Zero() { std::fill(Data.begin(), Data.end(), 0.0); }

void Matrix::SetIdentity() {
    if (m_c != m_r) return;
    for (int y = 0; y < m_r; ++y) {
        for (int x = 0; x < m_c; ++x) Data[static_cast<std::size_t>(x + y * m_c)] = x == y ? 1.0 : 0.0;
    }
}

bool Matrix::IsIdentity() const {
    if (m_c != m_r) return false;
    for (int y = 0; y < m_r; ++y) {
        for (int x = 0; x < m_c; ++x) {
            if (Data[static_cast<std::size_t>(x + y * m_c)] != (x == y ? 1.0 : 0.0)) return false;
        }
    }
    return true;
}

Matrix Matrix::MakeIdentity(int rank) { return Matrix(rank, rank); }

Matrix Matrix::Multiply(const Matrix& a, const Matrix& b) {
    Matrix result(b.m_c, a.m_r);
    result.Zero();
    const int inner = std::min(a.m_c, b.m_r);
    for (int y = 0; y < a.m_r; ++y) {
        for (int x = 0; x < b.m_c; ++x) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k) sum += a.Get(k, y) * b.Get(x, k);
            result.Set(x, y, sum);
        }
    }
    return result;
}

void Matrix::Multiply(double scalar) {
    for (double& v : Data) v *= scalar;
}

Matrix Matrix::Multiply(const Matrix& m, double scalar) {
    Matrix result = m;
    result.Multiply(scalar);
    return result;
}

Matrix Matrix::Multiply(const Matrix& a, engine::Vector3 v) {
    Matrix column(1, 3);
    column.Set(0, 0, v.x);
    column.Set(0, 1, v.y);
    column.Set(0, 2, v.z);
    return Multiply(a, column);
}

Matrix Matrix::MultiplyABAT(const Matrix& a, const Matrix& b) {
    return Multiply(Multiply(a, b), Transpose(a));
}

void Matrix::Add(const Matrix& m) {
    const std::size_t n = std::min(Data.size(), m.Data.size());
    for (std::size_t i = 0; i < n; ++i) Data[i] += m.Data[i];
}

void Matrix::Subtract(const Matrix& m) {
    const std::size_t n = std::min(Data.size(), m.Data.size());
    for (std::size_t i = 0; i < n; ++i) Data[i] -= m.Data[i];
}

void Matrix::Add(double scalar) {
    for (double& v : Data) v += scalar;
}

void Matrix::Subtract(double scalar) {
    for (double& v : Data) v -= scalar;
}

Matrix Matrix::Add(const Matrix& a, const Matrix& b) {
    Matrix r = a;
    r.Add(b);
    return r;
}

Matrix Matrix::Subtract(const Matrix& a, const Matrix& b) {
    Matrix r = a;
    r.Subtract(b);
    return r;
}

Matrix Matrix::Add(const Matrix& a, double scalar) {
    Matrix r = a;
    r.Add(scalar);
    return r;
}

Matrix Matrix::Subtract(const Matrix& a, double scalar) {
    Matrix r = a;
    r.Subtract(scalar);
    return r;
}

Matrix Matrix::Transpose(const Matrix& m) {
    Matrix t(m.m_r, m.m_c);
    for (int y = 0; y < m.m_r; ++y) {
        for (int x = 0; x < m.m_c; ++x) t.Set(y, x, m.Get(x, y));
    }
    return t;
}

double Matrix::Determinant() const {
    if (m_c != m_r || m_c < 1 || m_c > 3) return 0.0;
    const std::vector<double>& m = Data;
    if (m_c == 1) return m[0];
    if (m_c == 2) return m[0] * m[3] - m[1] * m[2];
    // Cofactor expansion along the first column.
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[3] * (m[1] * m[8] - m[2] * m[7]) +
           m[6] * (m[1] * m[5] - m[2] * m[4]);
}

std::optional<Matrix> Matrix::Invert(const Matrix& m) {
    const double det = m.Determinant();
    if (m.m_c != m.m_r || m.m_c < 1 || m.m_c > 3 || det == 0.0) return std::nullopt;
    Matrix inv(m.m_c, m.m_r);
    const std::vector<double>& a = m.Data;
    if (m.m_c == 1) {
        inv.Data[0] = 1.0 / a[0];
    } else if (m.m_c == 2) {
        inv.Data = {a[3] / det, -a[1] / det, -a[2] / det, a[0] / det};
    } else {
        inv.Data = {(a[4] * a[8] - a[5] * a[7]) / det, (a[2] * a[7] - a[1] * a[8]) / det,
                    (a[1] * a[5] - a[2] * a[4]) / det, (a[5] * a[6] - a[3] * a[8]) / det,
                    (a[0] * a[8] - a[2] * a[6]) / det, (a[2] * a[3] - a[0] * a[5]) / det,
                    (a[3] * a[7] - a[4] * a[6]) / det, (a[1] * a[6] - a[0] * a[7]) / det,
                    (a[0] * a[4] - a[1] * a[3]) / det};
    }
    return inv;
}

void Matrix::LookAt(engine::Vector3 eye) {
    if (m_c != 3 || m_r != 3) {
        engine::Log::Error(engine::LogChannel::Maths, "Kalman::Matrix::LookAt: needs a 3 x 3 matrix");
        return;
    }
    const engine::Matrix4x4 r = engine::Matrix4x4::Rotate(engine::Quaternion::LookRotation(eye, {0, 1, 0}));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) Set(col, row, r(col, row));
    }
}

void Matrix::copy(const engine::Matrix4x4& a, Matrix& k) {
    if (k.m_c < 3 || k.m_r < 3) k.Resize(3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) k.Set(row, col, a(row, col));
    }
}

Matrix Matrix::Cross_skew(engine::Vector3 w) {
    Matrix m(3, 3);
    m.Set(0, 1, -w.x);
    m.Set(0, 2, w.y);
    m.Set(1, 0, w.z);
    m.Set(1, 2, -w.x);
    m.Set(2, 0, -w.y);
    m.Set(2, 1, w.x);
    return m;
}

}  // namespace QORMaths::Kalman
