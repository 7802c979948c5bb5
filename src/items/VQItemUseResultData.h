#pragma once

#include <string>

#include "engine/core/Object.h"

/// What using an item did, as the use answer tells it: the stats before and after, a number fixed for the next
/// spin, a square to warp to, all stats to 99, and the words of the result window.
class VQItemUseResultData : public engine::Object {
public:
    static VQItemUseResultData* create() { return engine::create<VQItemUseResultData>(); }
    bool init() { return true; }

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getChiryokuBefore() const { return m_chiryokuBefore; }
    void setChiryokuBefore(int value) { m_chiryokuBefore = value; }
    int getChiryokuAfter() const { return m_chiryokuAfter; }
    void setChiryokuAfter(int value) { m_chiryokuAfter = value; }
    int getTairyokuBefore() const { return m_tairyokuBefore; }
    void setTairyokuBefore(int value) { m_tairyokuBefore = value; }
    int getTairyokuAfter() const { return m_tairyokuAfter; }
    void setTairyokuAfter(int value) { m_tairyokuAfter = value; }
    int getMiryokuBefore() const { return m_miryokuBefore; }
    void setMiryokuBefore(int value) { m_miryokuBefore = value; }
    int getMiryokuAfter() const { return m_miryokuAfter; }
    void setMiryokuAfter(int value) { m_miryokuAfter = value; }
    /// 0 when no number is fixed.
    int getNextDeme() const { return m_nextDeme; }
    void setNextDeme(int number) { m_nextDeme = number; }
    /// 0 when there is no warp.
    int getWarpMasu() const { return m_warpMasu; }
    void setWarpMasu(int masu) { m_warpMasu = masu; }
    bool get99Box() const { return m_99Box; }
    void set99Box(bool all) { m_99Box = all; }
    std::string getDescription() const { return m_description; }
    void setDescription(std::string text) { m_description = std::move(text); }

private:
    int m_id = 0;
    int m_chiryokuBefore = -1;
    int m_chiryokuAfter = -1;
    int m_tairyokuBefore = -1;
    int m_tairyokuAfter = -1;
    int m_miryokuBefore = -1;
    int m_miryokuAfter = -1;
    int m_nextDeme = 0;
    int m_warpMasu = 0;
    bool m_99Box = false;
    std::string m_description;
};
