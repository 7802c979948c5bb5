#pragma once

#include "engine/core/Geometry.h"
#include "toolkit/views/KELView.h"

/// TODO: the point header of a job training arrives with its own issue; until then this stand-in keeps its values
/// and shows nothing.
class VQGameJobMapStatusLayer : public KelKit::KELView {
public:
    static VQGameJobMapStatusLayer* create() { return engine::create<VQGameJobMapStatusLayer>(); }

    void setHeart(int points) { m_heart = points; }
    int getHeart() const { return m_heart; }
    void setHeartThreshold(int points) { m_threshold = points; }
    int getHeartThreshold() const { return m_threshold; }
    /// The squares left: the car's square of the count.
    void updateDisplayMasu(int square, int count) {
        m_masu = square;
        m_masuCount = count;
    }
    int getDisplayMasu() const { return m_masu; }
    int getDisplayMasuCount() const { return m_masuCount; }
    void addHeartEffect(engine::Point /*at*/, int points) { m_lastEffect = points; }
    int getLastHeartEffect() const { return m_lastEffect; }

private:
    int m_heart = 0;
    int m_threshold = 0;
    int m_masu = 0;
    int m_masuCount = 0;
    int m_lastEffect = 0;
};
