#pragma once
// The cheat screen's view templates, one per view type, registered under
// "CheatViews/"; assets/Resources/CheatViewConfig.json lists them.

namespace engine {
class Resources;
}

namespace content::cheats {

void RegisterCheatScreenTemplates(engine::Resources& resources);

}  // namespace content::cheats
