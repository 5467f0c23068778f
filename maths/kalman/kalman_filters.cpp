/*
 * Smooths noisy measurements with Kalman filters: for a value with its velocity, for an angle
 * whose measured rate carries a bias, and for states held in matrices. An update predicts the
 * state over dt, weighs the prediction's uncertainty against the measurement noise to get a gain,
 * and corrects both state and uncertainty. Each result builds on the one before, so samples must
 * arrive in time order.
 */
#include "maths/kalman/kalman_filters.h"

#include <cmath>

#include "engine/scene/log.h"

namespace QORMaths::Kalman {

void Kalman1D::Reset(double qx, double qv, double r, double pd, double ix) {
    m_q[0] = qx;
    m_q[1] = qv;
    m_r = r;
    m_p[0] = pd;
    m_p[1] = 0.0;
    m_p[2] = 0.0;
    m_p[3] = pd;
    m_x[0] = ix;
    m_x[1] = 0.0;
}

// One gain c corrects both value and velocity, the measured velocity being (m - old) / dt, so dt
// must not be 0. After Reset(0, 0, 1, 1, 0), Update(2, 1) predicts m_p[0] = 2, gets c = 2/3 and
// returns about 1.33.
double Kalman1D::Update(double m, double dt) {
    const double old = m_x[0];
    m_x[0] += m_x[1] * dt;
    // m_p[0] reads the other entries and m_p[1] and m_p[2] read m_p[3], so this order keeps them
    // on the old values.
    m_p[0] += (m_p[2] + m_p[1]) * dt + dt * dt * m_p[3] + m_q[0];
    m_p[1] += m_p[3] * dt + m_q[1];
    m_p[2] += m_p[3] * dt + m_q[2];
    m_p[3] += m_q[3];
    const double c = m_p[0] / (m_p[0] + m_r);
    LastGain = c;
    m_x[0] += c * (m - m_x[0]);
    m_x[1] += c * ((m - old) / dt - m_x[1]);
    for (double& p : m_p) p *= (1.0 - c);
    return m_x[0];
}

Kalman2D::Kalman2D() { m_x.Zero(); }

// The top left entry of the covariance that Update would predict for dt, found without changing
// the filter.
double Kalman2D::Variance(double dt) const {
    return m_p.Get(0, 0) + (m_p.Get(0, 1) + m_p.Get(1, 0)) * dt + dt * dt * m_p.Get(1, 1) + m_q.Get(0, 0);
}

// qx and qv go in as deviations: 2 and 3 give 4 and 9 on the diagonal and 6 beside it. r is used
// as given.
void Kalman2D::Reset(double qx, double qv, double r, double pd, double ix) {
    m_q.Set(0, 0, qx * qx);
    m_q.Set(1, 0, qx * qv);
    m_q.Set(0, 1, qx * qv);
    m_q.Set(1, 1, qv * qv);
    m_r = r;
    m_p.Set(0, 0, pd);
    m_p.Set(1, 0, 0.0);
    m_p.Set(0, 1, 0.0);
    m_p.Set(1, 1, pd);
    m_x.Set(0, 0, ix);
    m_x.Set(0, 1, 0.0);
}

double Kalman2D::Update(double mx, double mv, double dt) {
    Matrix f(2, 2);
    // Indices are column, then row: this entry adds velocity * dt to the value.
    f.Set(1, 0, dt);
    const Matrix h = Matrix::MakeIdentity(2);
    m_x = Matrix::Multiply(f, m_x);
    m_p = Matrix::Add(Matrix::MultiplyABAT(f, m_p), m_q);
    Matrix y(1, 2);
    y.Set(0, 0, mx - m_x.Get(0, 0));
    y.Set(0, 1, mv - m_x.Get(0, 1));
    Matrix s = Matrix::MultiplyABAT(h, m_p);
    s.Set(0, 0, s.Get(0, 0) + m_r);
    // The measured velocity is taken to have a tenth of the value's noise.
    s.Set(1, 1, s.Get(1, 1) + 0.1 * m_r);
    const std::optional<Matrix> sInverse = Matrix::Invert(s);
    // Without an inverse the identity gain moves the state onto the measurement and leaves m_p at
    // zero.
    const Matrix k = sInverse ? Matrix::Multiply(Matrix::Multiply(m_p, Matrix::Transpose(h)), *sInverse)
                              : Matrix::MakeIdentity(2);
    LastGain = k.Determinant();
    m_x.Add(Matrix::Multiply(k, y));
    m_p = Matrix::Multiply(Matrix::Subtract(Matrix::MakeIdentity(2), Matrix::Multiply(k, h)), m_p);
    return m_x.Get(0, 0);
}

// Integrates the rate less the learned bias, then lets the measured angle correct both angle and
// bias.
double KalmanAngle::getAngle(double newAngle, double newRate, double dt) {
    rate = newRate - bias;
    angle += rate * dt;
    P[0][0] += dt * (dt * P[1][1] - P[0][1] - P[1][0] + Q_angle);
    P[0][1] -= dt * P[1][1];
    P[1][0] -= dt * P[1][1];
    P[1][1] += Q_bias * dt;
    const double S = P[0][0] + R_measure;
    const double K0 = P[0][0] / S;
    const double K1 = P[1][0] / S;
    const double y = newAngle - angle;
    angle += K0 * y;
    bias += K1 * y;
    // Saved because the next two lines overwrite entries that the last two still need in their old
    // form.
    const double P00 = P[0][0];
    const double P01 = P[0][1];
    P[0][0] -= K0 * P00;
    P[0][1] -= K0 * P01;
    P[1][0] -= K1 * P00;
    P[1][1] -= K1 * P01;
    return angle;
}

// Clears what was learned but keeps the noise settings. With P at zero, the first update cannot
// change the bias.
void KalmanDegAngle::start(double angle_) {
    angle = angle_;
    bias = 0.0;
    P[0][0] = P[0][1] = P[1][0] = P[1][1] = 0.0;
}

// With Q_angle 0.5, R_measure 0.5 and dt 1, a first sample of 10 at rate 0 after start(0) gives a
// gain of 0.5 and returns 5. The difference y is not wrapped at 360.
double KalmanDegAngle::getAngle(double newAngle, double newRate, double dt) {
    rate = newRate - bias;
    angle += rate * dt;
    P[0][0] += dt * (dt * P[1][1] - P[0][1] - P[1][0] + Q_angle);
    P[0][1] -= dt * P[1][1];
    P[1][0] -= dt * P[1][1];
    P[1][1] += Q_bias * dt;
    S = P[0][0] + R_measure;
    K[0] = P[0][0] / S;
    K[1] = P[1][0] / S;
    y = newAngle - angle;
    angle += K[0] * y;
    bias += K[1] * y;
    const double P00 = P[0][0];
    const double P01 = P[0][1];
    P[0][0] -= K[0] * P00;
    P[0][1] -= K[0] * P01;
    P[1][0] -= K[1] * P00;
    P[1][1] -= K[1] * P01;
    return angle;
}

void KalmanDegAngleVector::Start(engine::Vector3d start) {
    prev = start;
    X.start(start.x);
    Y.start(start.y);
    Z.start(start.z);
}

void KalmanDegAngleVector::Setup(double a, double b, double m) {
    for (KalmanDegAngle* f : {&X, &Y, &Z}) {
        f->Q_angle = a;
        f->Q_bias = b;
        f->R_measure = m;
    }
}

engine::Vector3d KalmanDegAngleVector::Update(engine::Vector3d now, double deltaTime) {
    // The first sample seeds the three filters and comes back unfiltered.
    if (empty) {
        empty = false;
        Start(now);
        return now;
    }
    prev.x = X.getAngle(now.x, prev.x - now.x, deltaTime);
    prev.y = Y.getAngle(now.y, prev.y - now.y, deltaTime);
    prev.z = Z.getAngle(now.z, prev.z - now.z, deltaTime);
    return prev;
}

double KalmanMatrix::Value(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_x.Data.size()) {
        engine::Log::Error(engine::LogChannel::Maths, "KalmanMatrix::Value: index outside the state");
        return 0.0;
    }
    return m_x.Data[static_cast<std::size_t>(index)];
}

// Rewrites m_f for dt but leaves state and covariance alone, as Predict does.
double KalmanMatrix::Variance(double dt) {
    SetupF(dt);
    const Matrix predicted = Matrix::Add(Matrix::MultiplyABAT(m_f, m_p), m_q);
    return predicted.Data.empty() ? 0.0 : predicted.Data[0];
}

// Column j, row i holds dt to the power j - i. For dt = 2 and size 3 the rows are (1, 2, 4), (0,
// 1, 2) and (0, 0, 1).
void KalmanMatrix::SetupF(double dt) {
    m_f.Zero();
    for (int i = 0; i < m_f.Rows(); ++i) {
        for (int j = i; j < m_f.Columns(); ++j) m_f.Set(j, i, std::pow(dt, j - i));
    }
}

double KalmanMatrix::Predict(double dt) {
    SetupF(dt);
    const Matrix predicted = Matrix::Add(Matrix::Multiply(m_f, m_x), Matrix::Multiply(m_h, m_u));
    return predicted.Data.empty() ? 0.0 : predicted.Data[0];
}

// m_h and m_u are not touched here and keep their values.
void KalmanMatrix::Reset(const Matrix& q, const Matrix& r, const Matrix& p, const Matrix& x) {
    m_q.Set(q);
    m_r.Set(r);
    m_p.Set(p);
    m_x.Set(x);
}

double KalmanMatrix::Update(const Matrix& measurement, double dt) {
    SetupF(dt);
    m_x = Matrix::Add(Matrix::Multiply(m_f, m_x), Matrix::Multiply(m_h, m_u));
    m_p = Matrix::Add(Matrix::MultiplyABAT(m_f, m_p), m_q);
    // Must follow the prediction: y is the measurement less what the predicted state would show
    // through m_h.
    const Matrix y = Matrix::Subtract(measurement, Matrix::Multiply(m_h, m_x));
    const Matrix s = Matrix::Add(Matrix::MultiplyABAT(m_h, m_p), m_r);
    const std::optional<Matrix> sInverse = Matrix::Invert(s);
    // Without an inverse: as many rows as x and as many columns as y has rows (identity when square).
    const Matrix k = sInverse ? Matrix::Multiply(Matrix::Multiply(m_p, Matrix::Transpose(m_h)), *sInverse)
                              : Matrix(y.Rows(), m_x.Rows());
    LastGain = k.Determinant();
    m_x.Add(Matrix::Multiply(k, y));
    const Matrix kh = Matrix::Multiply(k, m_h);
    m_p = Matrix::Multiply(Matrix::Subtract(Matrix(kh.Columns(), kh.Rows()), kh), m_p);
    return m_x.Data.empty() ? 0.0 : m_x.Data[0];
}

void KalmanMatrix2::Init() {
    Matrix q(3, 3), r(3, 3), p(3, 3);
    // The float literals widen to values slightly off the double 0.001, so rewriting them shifts
    // results a little.
    q.Set(0, 0, static_cast<double>(0.001f));
    q.Set(1, 1, static_cast<double>(0.001f));
    q.Set(2, 2, 0.001);
    for (int i = 0; i < 3; ++i) {
        r.Set(i, i, static_cast<double>(0.01f));
        p.Set(i, i, static_cast<double>(0.02f));
    }
    Reset(q, r, p, Matrix::MakeIdentity(3));
}

}  // namespace QORMaths::Kalman
