#pragma once

#include <QtGlobal>
#include <cmath>
#include <random>

/// Random numbers for the demo logs, made from the raw output of std::mt19937 alone: the C++
/// standard fixes that sequence, but not what its distributions make of it, and the demo logs
/// (and the tests that read them) must come out the same with every standard library.
class DemoRandom {
public:
    explicit DemoRandom(quint32 seed) : m_engine(seed) {}

    quint32 raw() { return m_engine(); }
    /// Uniform in (0, 1).
    double uniform() { return (double(m_engine()) + 0.5) / 4294967296.0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    /// A whole number from lo to hi, both included.
    int between(int lo, int hi) { return lo + int(uniform() * double(hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }
    /// Standard normal, near enough: the sum of twelve uniforms less 6 needs no library maths,
    /// whose last bits differ between systems.
    double normal() {
        double sum = -6.0;
        for (int i = 0; i < 12; ++i) sum += uniform();
        return sum;
    }

private:
    std::mt19937 m_engine;
};

/// A quantity that wanders about zero with a standard deviation and a correlation time in steps
/// (a first-order autoregressive process): gusts, the air mass, a rider's effort.
class Wander {
public:
    Wander(double sigma, double steps)
        : m_keep(1.0 - 1.0 / steps), m_kick(sigma * std::sqrt(1.0 - m_keep * m_keep)) {}
    double next(DemoRandom& random) {
        m_value = m_keep * m_value + m_kick * random.normal();
        return m_value;
    }

private:
    double m_keep;
    double m_kick;
    double m_value = 0;
};
