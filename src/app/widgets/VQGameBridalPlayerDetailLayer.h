#pragma once

#include <cstdint>
#include <string>

#include "toolkit/views/KELView.h"

/// Facts about a player as rows, each a small label picture and a value beside it. Rows stack upwards: the first
/// added is the lowest. The LOVE time invitation and the friend screens show their profiles with it.
class VQGameBridalPlayerDetailLayer : public KelKit::KELView {
public:
    static constexpr float kRowGap = 5;
    static constexpr float kTextGap = 7;

    static VQGameBridalPlayerDetailLayer* create() { return engine::create<VQGameBridalPlayerDetailLayer>(); }

    void addID(const std::string& id);
    void addName(const std::string& name);
    void addHeart(int hearts);
    void addMasu(int masu);
    void addMarried(const std::string& partner);
    void addMoney(std::int64_t money);
    void addJob(const std::string& job);
    void addSex(const std::string& sex);
    void addTotalAssets(std::int64_t total);

    int getRowCount() const { return m_rowCount; }

private:
    void addRow(const std::string& labelImage, const std::string& text, engine::Color color = {0, 0, 0});

    int m_rowCount = 0;
};
