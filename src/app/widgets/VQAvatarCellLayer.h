#pragma once

#include <string>

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQAvatarCellLayer;

/// Hears a tap on an avatar figure.
class VQAvatarCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectAvatarCell(VQAvatarCellLayer* /*cell*/) {}
};

/// A player's avatar: the body with face and hair, the worn costume (a body part and a head part) and the foot
/// item beside the feet, drawn centred on the figure's position. It can report a tap, be dressed again, greyed
/// out and faded.
///
/// The pictures are "avatar_base.png", "face<n>_<sex>.png", "hair<n>_<sex>.png", "item<id>_body_<sex>.png",
/// "item<id>_head_<sex>.png" and the foot item's own "item<id>.png"; the sex is "m" or "f".
class VQAvatarCellLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    /// Left as it is by updateAvatar.
    static constexpr int kUnchanged = -9999;
    enum Tag { kBase = 0, kFace = 1, kHair = 2, kBody = 3, kHead = 4, kFoot = 5, kTapArea = 6 };

    /// An id below 0 is nothing worn. Without a delegate the figure takes no taps.
    static VQAvatarCellLayer* create(int id, int fid, const std::string& sex, VQAvatarCellLayerDelegate* delegate);
    using KelKit::KELView::init;
    bool init(int id, int fid, const std::string& sex, VQAvatarCellLayerDelegate* delegate);

    /// Dresses the figure again; kUnchanged keeps that part.
    void updateAvatar(int id, int fid, const std::string& sex);
    /// Greys the figure out, or back; the tap area stays as it is.
    void changeColor(bool grey);
    void changeOpacity(std::uint8_t opacity);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    // Plain values; setting one does not redraw.
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getFID() const { return m_fid; }
    void setFID(int fid) { m_fid = fid; }
    int getFaceID() const { return m_faceID; }
    void setFaceID(int id) { m_faceID = id; }
    int getHairID() const { return m_hairID; }
    void setHairID(int id) { m_hairID = id; }
    const std::string& getSex() const { return m_sex; }
    void setSex(std::string sex) { m_sex = std::move(sex); }

    /// The sex that the pictures are drawn for: "f", or "m" for any other code.
    static std::string pictureSex(const std::string& sex);

private:
    void replacePart(int tag, const std::string& file, float scale = 1, Point centre = {0, 0});

    int m_id = 0;
    int m_fid = 0;
    int m_faceID = 0;
    int m_hairID = 0;
    std::string m_sex = "-";
    engine::Weak<VQAvatarCellLayerDelegate> m_delegate;
};
