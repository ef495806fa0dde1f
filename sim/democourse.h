#pragma once

#include <vector>

class DemoRandom;

/// The height of a route over distance as a ride or a hike meets it: legs of pieces whose grades
/// scatter around the leg's average, the corners between them rounded off, small bumps on top.
class DemoCourse {
public:
    explicit DemoCourse(double startM) : m_endM(startM), m_startM(startM) {}

    /// A leg of lengthM that rises heightM (falls when negative), in pieces of minPieceM to
    /// maxPieceM whose grades scatter by spreadGrade (standard deviation) around the average.
    void addLeg(DemoRandom& random, double lengthM, double heightM, double spreadGrade, double minPieceM,
                double maxPieceM);
    /// Where the legs added so far end.
    double endHeight() const { return m_endM; }
    double length() const { return m_lengthM; }

    /// Lays the route out: corners rounded over about roundM, bumps of about bumpM. Call once,
    /// after the last leg and before reading heights.
    void finish(DemoRandom& random, double roundM, double bumpM);
    double heightAt(double distanceM) const;
    /// The grade (rise over run) around a distance.
    double gradeAt(double distanceM) const;

private:
    struct Piece {
        double lengthM;
        double grade;
    };
    std::vector<Piece> m_pieces;
    std::vector<double> m_heights;  // every kGridM metres, after finish()
    double m_lengthM = 0;
    double m_endM;
    double m_startM;
};
