/*
 * Runs on the frame event its view raises, and looks the camera up afresh each time, so a switched
 * or vanished camera is noticed.
 */
#include "game/chests/CameraFacing_ChestMoneyMediator.h"

#include "scene3d/Camera.h"

namespace Game {

void CameraFacing_ChestMoneyMediator::OnRegister() {
    _frame = View->Frame().Connect([this] { OnFrame(); });
}

void CameraFacing_ChestMoneyMediator::OnFrame() {
    engine::Camera* camera = GDModel->currentCamera.Get();
    if (camera == nullptr) {
        camera = engine::Camera::Main(View->GetEngine());
    }
    engine::Node* node = camera != nullptr ? &camera->GetNode() : nullptr;
    // With no camera at all the view is given null, which stops its turning.
    if (View->currentCameraTransform.Get() != node) {
        View->currentCameraTransform = node;
    }
}

}  // namespace Game
