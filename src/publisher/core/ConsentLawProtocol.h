#pragma once
// ConsentLawProtocol: what the host (the game-facing service) implements to
// hear that consent is settled: called once every settled consent has been
// given to the modules and saved.

namespace KeaSDK {

class ConsentLawProtocol {
  public:
    virtual ~ConsentLawProtocol() = default;
    virtual void ConsentLawAccepted() = 0;
};

}  // namespace KeaSDK
