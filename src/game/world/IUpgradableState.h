#pragma once
// IUpgradableState: what selecting, unselecting and buying do to an
// upgradable object's markers, by whether it is bought. A marker the view
// lacks is skipped.
//
//                   Select               Unselect              Buy
//   not bought      selection, lock on   selection off, lock on  lock off, unlockables shown,
//                                                                 state becomes bought
//   bought          selection on,        selection off,          nothing
//                   lock off             lock off

namespace Game {

class IUpgradableState {
  public:
    virtual ~IUpgradableState() = default;
    virtual void Select() = 0;
    virtual void Unselect() = 0;
    virtual void Buy() = 0;
};

}  // namespace Game
