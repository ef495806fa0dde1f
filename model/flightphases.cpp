#include "model/flightphases.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "model/zigzag.h"

using namespace PhaseRules;

namespace {

// A stretch of samples, both ends included.
struct Span {
    qint64 first;
    qint64 last;
};

// Samples covering a time, at least one.
qint64 samplesOver(double seconds, double periodS) {
    return std::max<qint64>(1, qint64(std::lround(seconds / periodS)));
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One run of samples between auto stops, and what the detection knows about it.
class Run {
public:
    Run(const std::vector<TLogSample>& samples, Span span, double periodS)
        : m_samples(samples),
          m_first(span.first),
          m_n(span.last - span.first + 1),
          m_periodS(periodS),
          m_cutShort(span.last + 1 == qint64(samples.size()) && !samples.back().AutoStop) {
        smooth();
        const int half = int(kSmoothingS / 2 / periodS);
        const double smoothNoise = std::min(kMaxNoiseM, noise()) / std::sqrt(2.0 * half + 1);
        m_band = kRestBandM + kNoiseBands * smoothNoise;
        m_touch = std::max(kTouchM, 3 * smoothNoise);
        m_edgeTouch = std::max(kEdgeTouchM, 3 * smoothNoise);
    }

    qint64 size() const { return m_n; }
    double at(qint64 i) const { return m_y[size_t(i)]; }
    double raw(qint64 i) const { return m_samples[size_t(m_first + i)].Altitude; }

    // The flights of the run, from take-off to landing, relative to the run's first sample.
    std::vector<Span> flights() const {
        std::vector<Span> out;
        for (const Span& stretch : movingStretches()) {
            if (!showsFlight(stretch)) continue;
            const qint64 takeoff = std::max(out.empty() ? 0 : out.back().last, takeoffIn(stretch));
            const qint64 landing = std::max(takeoff, landingIn(stretch));
            out.push_back({takeoff, landing});
        }
        return out;
    }

private:
    // A centred mean over kSmoothingS, narrower towards the run's ends.
    void smooth() {
        const qint64 half = qint64(kSmoothingS / 2 / m_periodS);
        std::vector<double> sums(size_t(m_n + 1), 0.0);
        for (qint64 i = 0; i < m_n; ++i) sums[size_t(i + 1)] = sums[size_t(i)] + raw(i);
        m_y.resize(size_t(m_n));
        for (qint64 i = 0; i < m_n; ++i) {
            const qint64 reach = std::min({half, i, m_n - 1 - i});
            m_y[size_t(i)] = (sums[size_t(i + reach + 1)] - sums[size_t(i - reach)]) / double(2 * reach + 1);
        }
    }

    // The standard deviation of one sample's noise, from the second differences where the
    // curve is about level (white noise: their spread is sqrt(6) times the noise's). Where it
    // moves, at long periods above all, the differences are the curve's own turns.
    double noise() const {
        std::vector<double> curvature;
        for (qint64 i = 1; i + 1 < m_n; ++i) {
            if (std::abs(raw(i + 1) - raw(i - 1)) <= kRestBandM)
                curvature.push_back(std::abs(raw(i + 1) - 2 * raw(i) + raw(i - 1)));
        }
        if (qint64(curvature.size()) < kNoiseMinSamples) return 0;
        return medianOf(std::move(curvature)) / 0.6745 / std::sqrt(6.0);
    }

    // Samples at rest: those of a window of kRestS (two periods at least) whose smoothed
    // altitudes lie within the band.
    std::vector<bool> restMarks() const {
        std::vector<bool> rest(size_t(m_n), false);
        const qint64 window = std::max<qint64>(3, qint64(std::ceil(kRestS / m_periodS)) + 1);
        if (m_n < window) {
            const auto [low, high] = std::minmax_element(m_y.begin(), m_y.end());
            if (m_n > 0 && *high - *low <= m_band) rest.assign(size_t(m_n), true);
            return rest;
        }
        std::vector<int> cover(size_t(m_n + 1), 0);
        std::deque<qint64> highs, lows;  // the window's maxima and minima, in order
        for (qint64 i = 0; i < m_n; ++i) {
            while (!highs.empty() && at(highs.back()) <= at(i)) highs.pop_back();
            while (!lows.empty() && at(lows.back()) >= at(i)) lows.pop_back();
            highs.push_back(i);
            lows.push_back(i);
            const qint64 start = i - window + 1;
            if (highs.front() < start) highs.pop_front();
            if (lows.front() < start) lows.pop_front();
            if (start >= 0 && at(highs.front()) - at(lows.front()) <= m_band) {
                ++cover[size_t(start)];
                --cover[size_t(i + 1)];
            }
        }
        int depth = 0;
        for (qint64 i = 0; i < m_n; ++i) {
            depth += cover[size_t(i)];
            rest[size_t(i)] = depth > 0;
        }
        return rest;
    }

    std::vector<Span> movingStretches() const {
        const std::vector<bool> rest = restMarks();
        std::vector<Span> out;
        for (qint64 i = 0; i < m_n;) {
            if (rest[size_t(i)]) {
                ++i;
                continue;
            }
            qint64 j = i;
            while (j + 1 < m_n && !rest[size_t(j + 1)]) ++j;
            out.push_back({i, j});
            i = j + 1;
        }
        return out;
    }

    // The fastest mean climb and sink over windows of a time within the stretch.
    struct Extremes {
        double climbMs = 0;
        double sinkMs = 0;
    };
    Extremes fastest(const Span& s, double seconds) const {
        const qint64 k = samplesOver(seconds, m_periodS);
        Extremes out;
        for (qint64 i = s.first + k; i <= s.last; ++i) {
            const double rate = (at(i) - at(i - k)) / (double(k) * m_periodS);
            out.climbMs = std::max(out.climbMs, rate);
            out.sinkMs = std::max(out.sinkMs, -rate);
        }
        return out;
    }

    bool showsFlight(const Span& s) const {
        const bool glide = fastest(s, kGlideS).sinkMs >= kGlideSinkMs;
        const Extremes minute = fastest(s, kThermalS);
        // A climb that goes on until the log ends (its memory was full) had no time to come down.
        const bool endsInTheAir = m_cutShort && s.last == m_n - 1;
        const bool thermal =
            minute.climbMs >= kThermalClimbMs && (minute.sinkMs >= kFlightDescentMs || endsInTheAir);
        if (!glide && !thermal) return false;
        // Only falling, and fast: a cable car going down.
        double lowest = at(s.first);
        double largestRise = 0;
        for (qint64 i = s.first; i <= s.last; ++i) {
            lowest = std::min(lowest, at(i));
            largestRise = std::max(largestRise, at(i) - lowest);
        }
        const double seconds = double(s.last - s.first) * m_periodS;
        const double meanSinkMs = seconds > 0 ? (at(s.first) - at(s.last)) / seconds : 0;
        return !(largestRise < kClimbMinGainM && meanSinkMs > kLiftSinkMs);
    }

    // The level of the rest before (or after) a stretch: the median over kLevelS of it. At the
    // run's first (last) sample there is no rest to look at: the median of the altitude over
    // kEdgeLevelS there, and the curve must stay closer to it to count as on the ground.
    struct Level {
        double altitude;
        double touch;
    };
    Level levelBefore(const Span& s) const {
        if (s.first == 0) return {edgeLevel(0, samplesOver(kEdgeLevelS, m_periodS)), m_edgeTouch};
        const qint64 from = std::max<qint64>(0, s.first - samplesOver(kLevelS, m_periodS));
        return {medianOf(std::vector<double>(m_y.begin() + from, m_y.begin() + s.first)), m_touch};
    }
    Level levelAfter(const Span& s) const {
        if (s.last == m_n - 1) {
            const qint64 k = samplesOver(kEdgeLevelS, m_periodS);
            return {edgeLevel(std::max<qint64>(0, m_n - k), m_n), m_edgeTouch};
        }
        const qint64 to = std::min(m_n, s.last + 1 + samplesOver(kLevelS, m_periodS));
        return {medianOf(std::vector<double>(m_y.begin() + s.last + 1, m_y.begin() + to)), m_touch};
    }
    double edgeLevel(qint64 from, qint64 to) const {
        std::vector<double> values;
        for (qint64 i = from; i < std::min(to, m_n); ++i) values.push_back(raw(i));
        return medianOf(std::move(values));
    }

    // The last sample at the level before the curve is clearly away from it (beyond the rest's
    // band); the rest's marks may reach a little into the climb or the sink.
    qint64 takeoffIn(const Span& s) const {
        const Level level = levelBefore(s);
        qint64 away = s.first;
        while (away < s.last && std::abs(at(away) - level.altitude) <= m_band) ++away;
        qint64 t = away;
        while (t > 0 && std::abs(at(t) - level.altitude) > level.touch) --t;
        return nearestToLevel(t, t + 1, t + 2, level.altitude, s.last);
    }
    qint64 landingIn(const Span& s) const {
        const Level level = levelAfter(s);
        qint64 away = s.last;
        while (away > s.first && std::abs(at(away) - level.altitude) <= m_band) --away;
        qint64 t = away;
        while (t < m_n - 1 && std::abs(at(t) - level.altitude) > level.touch) ++t;
        return nearestToLevel(t, t - 1, t - 2, level.altitude, s.first);
    }

    // Between the last sample at the level (ground) and the first away from it (air), the
    // sample nearer to where the line through the first two away from it meets the level: at
    // long periods a sample is a long time.
    qint64 nearestToLevel(qint64 ground, qint64 air, qint64 further, double level, qint64 limit) const {
        const bool forward = air > ground;
        if (air < 0 || air >= m_n || further < 0 || further >= m_n ||
            (forward ? further > limit : further < limit))
            return ground;
        const double step = at(further) - at(air);
        const double away = at(air) - level;
        if (step == 0 || (step > 0) != (away > 0)) return ground;
        // Samples from air back to where the line meets the level.
        const double back = away / step;
        return back > 0.5 ? ground : air;
    }

    const std::vector<TLogSample>& m_samples;
    qint64 m_first;
    qint64 m_n;
    double m_periodS;
    // The log ends with this run, without the final auto stop: it may end in the air.
    bool m_cutShort;
    std::vector<double> m_y;  // the smoothed altitude
    double m_band = kRestBandM;
    double m_touch = kTouchM;
    double m_edgeTouch = kEdgeTouchM;
};

double rateOver(double gain, qint64 samples, double periodS) {
    return samples > 0 ? gain / (double(samples) * periodS) : 0.0;
}

}  // namespace

FlightPhases DetectFlightPhases(const TMeas& log) {
    FlightPhases out;
    const std::vector<TLogSample>& samples = log.Samples;
    const qint64 n = qint64(samples.size());
    if (n == 0) return out;
    const double periodS = (log.SamplePeriod > 0 ? log.SamplePeriod : 1000) / 1000.0;

    // Runs between the auto stops; a mark on the last sample (the final stop) ends nothing.
    std::vector<Span> runs;
    qint64 start = 0;
    for (qint64 i = 0; i < n; ++i) {
        if (i == n - 1 || samples[size_t(i)].AutoStop) {
            runs.push_back({start, i});
            start = i + 1;
        }
    }

    const auto addGround = [&](qint64 first, qint64 last) {
        out.phases.push_back({PhaseKind::Ground, first, last,
                              samples[size_t(last)].Altitude - samples[size_t(first)].Altitude,
                              rateOver(samples[size_t(last)].Altitude - samples[size_t(first)].Altitude,
                                       last - first, periodS)});
        std::vector<ZigZagLeg> legs;
        ZigZag zigzag(samples[size_t(first)].Altitude, kGroundTurnM);
        zigzag.keepLegs(&legs);
        for (qint64 i = first + 1; i <= last; ++i) zigzag.add(samples[size_t(i)].Altitude, i - first);
        zigzag.finish();
        for (const ZigZagLeg& leg : legs) {
            const double gain = leg.toM - leg.fromM;
            const qint64 length = leg.lastSample - leg.firstSample;
            out.phases.push_back({gain > 0 ? PhaseKind::Ascent : PhaseKind::Descent, first + leg.firstSample,
                                  first + leg.lastSample, gain, rateOver(gain, length, periodS)});
            (gain > 0 ? out.ascent_m : out.descent_m) += std::abs(gain);
            (gain > 0 ? out.ascent_s : out.descent_s) += double(length) * periodS;
        }
    };

    for (size_t r = 0; r < runs.size(); ++r) {
        const Span span = runs[r];
        if (r > 0) {
            // The auto stop between this run and the one before.
            const TLogSample& before = samples[size_t(span.first - 1)];
            const double gain = samples[size_t(span.first)].Altitude - before.Altitude;
            const double seconds = periodS + std::max(0, before.AutoStopTime);
            out.phases.push_back({PhaseKind::Pause, span.first - 1, span.first, gain, gain / seconds});
        }
        const Run run(samples, span, periodS);
        qint64 groundFrom = span.first;
        for (const Span& f : run.flights()) {
            const qint64 takeoff = span.first + f.first;
            const qint64 landing = span.first + f.last;
            if (takeoff > groundFrom) addGround(groundFrom, takeoff);
            const double gain = samples[size_t(landing)].Altitude - samples[size_t(takeoff)].Altitude;
            out.phases.push_back(
                {PhaseKind::Flight, takeoff, landing, gain, rateOver(gain, landing - takeoff, periodS)});
            ++out.flights;
            if (out.firstTakeoff < 0) out.firstTakeoff = takeoff;
            out.lastLanding = landing;
            out.airtime_s += double(landing - takeoff) * periodS;

            // Climbs: rising legs of the smoothed altitude.
            std::vector<ZigZagLeg> legs;
            ZigZag zigzag(run.at(f.first), kClimbTurnM);
            zigzag.keepLegs(&legs);
            for (qint64 i = f.first + 1; i <= f.last; ++i) zigzag.add(run.at(i), i - f.first);
            zigzag.finish();
            for (const ZigZagLeg& leg : legs) {
                const double climb = leg.toM - leg.fromM;
                const qint64 length = leg.lastSample - leg.firstSample;
                const double rate = rateOver(climb, length, periodS);
                if (climb < kClimbMinGainM || rate < kClimbMinRateMs) continue;
                out.phases.push_back(
                    {PhaseKind::Climb, takeoff + leg.firstSample, takeoff + leg.lastSample, climb, rate});
                ++out.climbs;
                if (climb > out.bestClimb.gain_m) out.bestClimb = {climb, double(length) * periodS, rate};
            }
            groundFrom = landing;
        }
        if (groundFrom < span.last || out.phases.empty()) addGround(groundFrom, span.last);
    }

    out.kind = out.flights > 0 ? LogKind::Flight : LogKind::Ground;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    out.ascentRate_m_per_h = out.ascent_s > 0 ? out.ascent_m / out.ascent_s * 3600 : nan;
    out.descentRate_m_per_h = out.descent_s > 0 ? out.descent_m / out.descent_s * 3600 : nan;
    return out;
}
