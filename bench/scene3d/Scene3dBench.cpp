// Casting the click ray of a tilted camera through a harbour of 500
// colliders: 20 piers of 25 objects (boxes and balls, turned and scaled),
// each pier a parent that carries its objects, as a scene is built.

#include <benchmark/benchmark.h>

#include <string>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "scene3d/Camera.h"
#include "scene3d/Physics.h"
#include "scene3d/Transform.h"
#include "support/BenchFolder.h"

namespace {

using namespace engine;

void BuildHarbour(Scene& scene) {
    Node& eye = scene.CreateRoot("Camera");
    eye.AddComponent<Transform>(Vec3(0, 40, -40), Euler(45, 0, 0));
    eye.AddComponent<Camera>().SetMain(true);
    for (int pier = 0; pier < 20; ++pier) {
        Node& row = scene.CreateRoot("Pier" + std::to_string(pier));
        row.AddComponent<Transform>(Vec3(-50 + 5.0f * static_cast<float>(pier), 0, 0), Euler(0, 10, 0));
        for (int i = 0; i < 25; ++i) {
            Node& item = row.AddChild("Item" + std::to_string(i));
            item.AddComponent<Transform>(Vec3(0, 0.5f, -40 + 3.5f * static_cast<float>(i)),
                                         Euler(0, 7.0f * static_cast<float>(i), 0), Vec3(1.5f, 1, 1.5f));
            if ((pier + i) % 3 == 0) {
                item.AddComponent<SphereCollider>(0.8f);
            } else {
                item.AddComponent<BoxCollider>(Vec3(2, 1, 2));
            }
        }
    }
}

void BM_RaycastAll_500Colliders(benchmark::State& state) {
    bench_support::BenchFolder folder;
    EngineOptions options;
    options.persistentFolder = folder.Path();
    Engine engine(std::move(options));
    engine.Scenes().SetBuildList({{"Harbour", BuildHarbour}});
    engine.Scenes().LoadScene(0);
    engine.Step();
    Camera* camera = Camera::Main(engine);
    Physics& physics = engine.Extension<Physics>();
    if (camera == nullptr || physics.ColliderCount() != 500) {
        state.SkipWithError("the harbour was not built");
        return;
    }
    // A tap at the screen centre, down onto the middle pier.
    const Ray ray = camera->ScreenPointToRay({540, 960});
    size_t hits = 0;
    for (auto _ : state) {
        auto found = physics.RaycastAll(ray, camera->FarClipPlane());
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}

}  // namespace

BENCHMARK(BM_RaycastAll_500Colliders)->Unit(benchmark::kMicrosecond);
