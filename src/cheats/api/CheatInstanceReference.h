#pragma once
// CheatInstanceReference<T>: what class and method references share: the
// annotation record (CheatClass or CheatMethod), whether nothing is built on
// the screen for it, its colour scheme and its context.

#include <optional>
#include <string>
#include <utility>

#include "cheats/api/CheatAttributes.h"
#include "cheats/api/CheatColorScheme.h"

namespace cheats {

template <class T>
class CheatInstanceReference {
  public:
    virtual ~CheatInstanceReference() = default;
    CheatInstanceReference(const CheatInstanceReference&) = delete;
    CheatInstanceReference& operator=(const CheatInstanceReference&) = delete;

    const T& Data() const { return _data; }
    const std::string& Id() const { return _data.Id; }
    const std::string& Name() const { return _data.Name; }
    bool IsHidden() const { return _isHidden; }
    const std::optional<CheatColorScheme>& ColorScheme() const { return _colorScheme; }
    const std::optional<CheatContext>& Context() const { return _context; }
    void SetColorScheme(std::optional<CheatColorScheme> scheme) { _colorScheme = scheme; }

  protected:
    CheatInstanceReference(T data, bool isHidden, std::optional<CheatColorScheme> colorScheme,
                           std::optional<CheatContext> context)
        : _data(std::move(data)),
          _isHidden(isHidden),
          _colorScheme(colorScheme),
          _context(std::move(context)) {}

    T _data;

  private:
    bool _isHidden;
    std::optional<CheatColorScheme> _colorScheme;
    std::optional<CheatContext> _context;
};

}  // namespace cheats
