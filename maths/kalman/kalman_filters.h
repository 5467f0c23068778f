#pragma once
// A small family of Kalman filters (predict the state and its covariance, then correct them by the
// gain-weighted innovation): a position-velocity filter on plain arrays, the same on matrices with a
// two-component measurement, the angle and rate-bias filter (and a three-axis wrapper), and a
// general 3 x 3 linear filter with virtual steps. Plain single-threaded objects.
#include "engine/math/vector3d.h"
#include "maths/kalman/matrix.h"

namespace QORMaths::Kalman {

class Kalman1D {
public:
    double Value() const { return m_x[0]; }
    void Value(double v) { m_x[0] = v; }
    double Velocity() const { return m_x[1]; }
    double LastGain = 0.0;
    double Variance() const { return m_p[0]; }
    // The predicted variance after dt; the state is unchanged.
    double Variance(double dt) const { return m_p[0] + (m_p[2] + m_p[1]) * dt + dt * dt * m_p[3] + m_q[0]; }
    double Predicition(double dt) const { return m_x[0] + m_x[1] * dt; }
    void Reset(double qx, double qv, double r, double pd, double ix);
    double Update(double m, double dt);

private:
    double m_x[2] = {0, 0};
    double m_p[4] = {0, 0, 0, 0};
    double m_q[4] = {0, 0, 0, 0};
    double m_r = 0.0;
};

class Kalman2D {
public:
    Kalman2D();
    double Value() const { return m_x.Get(0, 0); }
    void Value(double v) { m_x.Set(0, 0, v); }
    double Velocity() const { return m_x.Get(0, 1); }
    double LastGain = 0.0;
    double Variance() const { return m_p.Get(0, 0); }
    double Variance(double dt) const;
    double Predicition(double dt) const { return Value() + Velocity() * dt; }
    void Reset(double qx, double qv, double r, double pd, double ix);
    double Update(double mx, double mv, double dt);

private:
    Matrix m_x{1, 2};
    Matrix m_p{2, 2};
    Matrix m_q{2, 2};
    double m_r = 0.0;
};

class KalmanAngle {
public:
    double getAngle(double newAngle, double newRate, double dt);
    void setAngle(double angle_) { angle = angle_; }
    double getRate() const { return rate; }
    double getQangle() const { return Q_angle; }
    void setQangle(double v) { Q_angle = v; }
    double getQbias() const { return Q_bias; }
    void setQbias(double v) { Q_bias = v; }
    double getRmeasure() const { return R_measure; }
    void setRmeasure(double v) { R_measure = v; }

private:
    double Q_angle = 0.001;
    double Q_bias = 0.003;
    double R_measure = 0.03;
    double angle = 0.0;
    double bias = 0.0;
    double rate = 0.0;
    double P[2][2] = {{0, 0}, {0, 0}};
};

class KalmanDegAngle {
public:
    double Q_angle = 0.001;
    double Q_bias = 0.003;
    double R_measure = 0.03;
    double angle = 0.0;
    double bias = 0.0;
    double rate = 0.0;
    double P[2][2] = {{0, 0}, {0, 0}};
    double y = 0.0;
    double S = 0.0;
    double K[2] = {0, 0};

    void start(double angle_);
    double getAngle(double newAngle, double newRate, double dt);
};

class KalmanDegAngleVector {
public:
    KalmanDegAngle X, Y, Z;

    engine::Vector3d Current() const { return prev; }
    void Start(engine::Vector3d start);
    void Setup(double a, double b, double m);
    // The first call answers its input and starts the filters.
    engine::Vector3d Update(engine::Vector3d now, double deltaTime);
    engine::Vector3d settings() const { return {X.Q_angle, X.Q_bias, X.R_measure}; }

private:
    engine::Vector3d prev;
    bool empty = true;
};

class KalmanMatrix {
public:
    virtual ~KalmanMatrix() = default;

    const Matrix& X() const { return m_x; }
    void X(const Matrix& m) { m_x.Set(m); }
    const Matrix& P() const { return m_p; }
    void P(const Matrix& m) { m_p.Set(m); }
    const Matrix& Q() const { return m_q; }
    void Q(const Matrix& m) { m_q.Set(m); }
    const Matrix& R() const { return m_r; }
    void R(const Matrix& m) { m_r.Set(m); }
    const Matrix& F() const { return m_f; }
    void F(const Matrix& m) { m_f.Set(m); }
    const Matrix& H() const { return m_h; }
    void H(const Matrix& m) { m_h.Set(m); }
    const Matrix& U() const { return m_u; }
    void U(const Matrix& m) { m_u.Set(m); }
    double Value(int index) const;
    double LastGain = 0.0;
    double Variance() const { return m_p.Data.empty() ? 0.0 : m_p.Data[0]; }
    double Variance(int index) const { return m_p.Get(index, index); }
    // First element of F P F^T + Q after SetupF(dt).
    double Variance(double dt);

    // F = 0, then row i column j = dt^(j - i) for j >= i.
    virtual void SetupF(double dt);
    // First element of F x + H u; the state is not changed.
    virtual double Predict(double dt);
    virtual void Reset(const Matrix& q, const Matrix& r, const Matrix& p, const Matrix& x);
    virtual double Update(const Matrix& measurement, double dt);

protected:
    Matrix m_x{3, 3}, m_p{3, 3}, m_q{3, 3}, m_r{3, 3}, m_f{3, 3}, m_h{3, 3}, m_u{3, 3};
};

class KalmanMatrix2 : public KalmanMatrix {
public:
    void Init();
};

}  // namespace QORMaths::Kalman
