#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQGameKessanRadioLayer;

/// One option of a radio group: its button picture, the marker under it while selected, where it stands and the
/// value the group reports while it is selected.
class VQGameKessanRadioData : public engine::Object {
public:
    static VQGameKessanRadioData* create() { return engine::create<VQGameKessanRadioData>(); }
    bool init() { return true; }

    std::string getBack() const { return m_back; }
    void setBack(std::string file) { m_back = std::move(file); }
    std::string getBackSelected() const { return m_backSelected; }
    void setBackSelected(std::string file) { m_backSelected = std::move(file); }
    /// Only how the group starts.
    bool getSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    /// The centre, in the coordinates of the group's parent.
    engine::Point getPosition() const { return m_position; }
    void setPosition(engine::Point point) { m_position = point; }
    bool getTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    std::string getValue() const { return m_value; }
    void setValue(std::string value) { m_value = std::move(value); }

private:
    std::string m_back;
    std::string m_backSelected;
    bool m_selected = false;
    engine::Point m_position{0, 0};
    bool m_touchEnabled = true;
    std::string m_value;
};

using VQGameKessanRadioList = std::vector<engine::Ref<VQGameKessanRadioData>>;

/// Hears that an option was tapped, the selected one too.
class VQGameKessanRadioLayerDelegate : public virtual engine::Watchable {
public:
    virtual void changedRadio(VQGameKessanRadioLayer* /*group*/) {}
};

/// A set of options shown as picture buttons, one of them selected with a marker under it. A tap selects an option
/// and tells the listener. A one-option group with touches off is a fixed picture.
class VQGameKessanRadioLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kContainerTag = 0, kMarkerTag = 1000, kButtonTag = 2000 };

    /// An empty background name is no background.
    static VQGameKessanRadioLayer* create(const std::string& background, engine::Point point,
                                          const VQGameKessanRadioList& options,
                                          VQGameKessanRadioLayerDelegate* delegate);
    using KelKit::KELView::init;
    bool init(const std::string& background, engine::Point point, const VQGameKessanRadioList& options,
              VQGameKessanRadioLayerDelegate* delegate);

    void changeRadio(int index);
    /// The value of the selected option; empty without one.
    std::string getValue() const;
    int getSelectedIndex() const { return m_selectedIndex; }
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    VQGameKessanRadioList m_options;
    int m_selectedIndex = 0;
    engine::Weak<VQGameKessanRadioLayerDelegate> m_delegate;
};
