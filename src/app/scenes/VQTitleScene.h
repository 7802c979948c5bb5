#pragma once

#include <string>

#include "api/client/VQAPIDelegate.h"
#include "app/resources/VQResourceManager.h"
#include "app/widgets/VQErrorLayerDelegate.h"
#include "app/widgets/VQRouletteLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

namespace engine {
class Scene;
}

/// What keeps players out: maintenance, or the entrance limit.
enum VQMaintenanceType {
    VQMaintenanceTypeMaintenance = 50001,
    VQMaintenanceTypeEntranceLimit = 50002,
};

/// One notice of maintenance or of the entrance limit: until when, and why.
class VQMaintenance : public engine::Object {
public:
    static VQMaintenance* create() { return engine::create<VQMaintenance>(); }
    bool init() { return true; }

    const std::string& getDate() const { return m_date; }
    void setDate(std::string date) { m_date = std::move(date); }
    const std::string& getDescription() const { return m_description; }
    void setDescription(std::string description) { m_description = std::move(description); }

private:
    std::string m_date;
    std::string m_description;
};

/// The first scene of the game, and the one the board starts over with when it needs a new login. It asks the
/// server for maintenance and the entrance limit, brings the resources up to date, logs in with the key kept on
/// the device (or hands over to registration when there is none), asks for the status and the friend
/// applications, and fades into the main scene.
///
/// While the server keeps players out, a notice with a reload button stands in for all of that. A request that
/// fails ends the road at an alert; a failed resource update offers a retry.
class VQTitleScene : public KelKit::KELView,
                     public KelKit::KELButtonViewDelegate,
                     public VQAPIDelegate,
                     public VQErrorLayerDelegate,
                     public VQRouletteLayerDelegate,
                     public VQResourceManagerDelegate {
public:
    static constexpr int kTag = 1000;

    static VQTitleScene* create() { return engine::create<VQTitleScene>(); }
    static engine::Scene* scene();
    bool init() override;

    void createTitle();
    void createMaintenance(VQMaintenance* notice, VQMaintenanceType type);
    void resetLayer();
    void verify();
    void start();
    void error();
    void showProgress(const std::string& text);
    void updateProgress(const std::string& text);
    void showError();
    void hideError() { hideWindow(kErrorWindowTag); }
    void hideWindow(int tag);
    void toStartScene(bool regist);
    void toStartSceneNeedRegist() { toStartScene(true); }
    void toMainScene();
    /// The question whether the game may send notifications; nothing on the road asks it.
    void permitPush();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void errorLayerButtonPressed(VQErrorLayer* alert, VQErrorLayerButtonType button) override;
    /// The toy wheel of the notice: each stop sends that many toy cars across the screen.
    void rouletteLayerDidEndRotation(VQRouletteLayer* wheel) override;

    void getMaintenanceCompleted(picojson::object* result, VQAPIError* error) override;
    void getEntranceLimitCompleted(picojson::object* result, VQAPIError* error) override;
    void loginCompleted(picojson::object* result, VQAPIError* error) override;
    void getStatusCompleted(picojson::object* result, VQAPIError* error) override;
    void registPushKeyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) override {}
    void getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) override;

    void resourceManagerWillStartCopy(VQResourceManager* manager) override;
    void resourceManagerDidCopy(VQResourceManager* manager) override;
    void resourceManagerDidEndCopy(VQResourceManager* /*manager*/) override {}
    void resourceManagerWillStartLoad(VQResourceManager* manager) override;
    void resourceManagerDidLoad(VQResourceManager* manager) override;
    void resourceManagerDidEndLoad(VQResourceManager* /*manager*/) override {}
    void resourceManagerDidEndVerify(VQResourceManager* manager) override;
    void resourceManagerDidEndVerifyError(VQResourceManager* manager) override;

    /// Tags that tests and the notice screen find the views by.
    static constexpr int kProgressTag = 1;
    static constexpr int kErrorWindowTag = 2;
    static constexpr int kNoticeTag = 100000;
    static constexpr int kPushPermitTag = 2000;

private:
    void showRequestFailure();
};
