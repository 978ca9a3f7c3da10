/*
 * Finds a node's click receiver among its components first, then by an event in which each
 * registration compares the node with its own.
 */
#include "camera/ClickReceivers.h"

namespace Core::Camera {

engine::Connection ClickReceivers::Register(engine::Node& node, IClickReceiver& receiver) {
    // The receiver keeps the connection, so it outlives this listener.
    return _registered.Connect(
        [handle = node.GetHandle(), &receiver](const engine::Node& asked, IClickReceiver*& found) {
            // Dispatch goes on to the remaining listeners, so the null check keeps a later
            // registration from replacing the first match.
            if (found == nullptr && handle.Get() == &asked) {
                found = &receiver;
            }
        });
}

IClickReceiver* ClickReceivers::Find(const engine::Node& node) {
    if (auto* component = node.GetComponent<IClickReceiver>()) {
        return component;
    }
    IClickReceiver* found = nullptr;
    _registered.Dispatch(node, found);
    return found;
}

}  // namespace Core::Camera
