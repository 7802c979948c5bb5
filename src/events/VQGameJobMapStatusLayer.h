#pragma once

#include "engine/core/Geometry.h"
#include "toolkit/views/KELView.h"

/// The point header over the board for the whole of a job training: a gauge whose marker moves towards the
/// threshold, the points collected and the squares left to the goal. Points won on a square fly into the gauge
/// as small sprites; the last one to land moves the marker.
class VQGameJobMapStatusLayer : public KelKit::KELView {
public:
    enum Tag { kGaugeTag = 1, kMarkerTag = 2, kCountBackTag = 3, kCountTag = 4, kMasuTag = 5 };

    static VQGameJobMapStatusLayer* create() { return engine::create<VQGameJobMapStatusLayer>(); }
    bool init() override;

    virtual int getHeart() const { return m_heart; }
    virtual void setHeart(int points) { m_heart = points; }
    virtual int getHeartThreshold() const { return m_heartThreshold; }
    virtual void setHeartThreshold(int points) { m_heartThreshold = points; }
    /// The sprites of the effect in flight, and how many of them have landed.
    virtual int getNum() const { return m_num; }
    virtual void setNum(int count) { m_num = count; }
    virtual int getCheck() const { return m_check; }
    virtual void setCheck(int count) { m_check = count; }

    /// Flies `count` sprites, 1 to 5, from around the point into the marker.
    void addHeartEffect(engine::Point from, int count);
    void addHeartEffect(engine::Point from);
    /// One sprite has landed; the last one moves the marker and writes the count.
    void updateDisplay();
    /// "ゴールまであと" the squares from `current` to the last of `total`.
    void updateDisplayMasu(int current, int total);

private:
    int m_heart = 0;
    int m_heartThreshold = 0;
    int m_num = 0;
    int m_check = 0;
};
