#pragma once
// Model: base of the game's models. Update tells listeners which property
// changed, by name.

#include <string>

#include "core/Event.h"

namespace Core {

class Model {
  public:
    Model() = default;
    virtual ~Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    [[nodiscard]] engine::Connection OnUpdate(std::function<void(const std::string&)> listener) {
        return Update.Connect(std::move(listener));
    }
    virtual void OnUpdateModel(const std::string& propertyName) { (void)propertyName; }

  protected:
    engine::Event<const std::string&> Update;
};

}  // namespace Core
