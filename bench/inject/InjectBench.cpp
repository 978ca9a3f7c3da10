// Signal dispatch against libsigc++ (one float argument, ten listeners) and
// getting a bound single instance.

#include <benchmark/benchmark.h>

#include <sigc++/sigc++.h>
#include <memory>
#include <vector>

#include "inject/InjectionBinder.h"
#include "inject/Signal.h"

namespace {

constexpr int Listeners = 10;

void DispatchGalleon(benchmark::State& state) {
    engine::inject::Signal<float> signal;
    // Every listener holds a reference to this local, so it has to exist for as long as the signal
    // is dispatched. One dispatch adds 10, and float addition of 1 stops changing the total at
    // 16,777,216, but each call still performs its ten additions.
    float sum = 0;
    std::vector<engine::Connection> connections;
    for (int i = 0; i < Listeners; ++i) {
        connections.push_back(signal.AddListener([&sum](float value) { sum += value; }));
    }
    for (auto _ : state) {
        signal.Dispatch(1.0f);
        // Marks the total as used, so the compiler cannot drop the additions made in the
        // listeners.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DispatchGalleon)->Name("BM_Dispatch_10Listeners/galleon");

// Has the same listeners, argument and loop as the benchmark above, so that the difference between
// the two timings comes from the signal types.
void DispatchSigcpp(benchmark::State& state) {
    sigc::signal<void(float)> signal;
    float sum = 0;
    std::vector<sigc::connection> connections;
    for (int i = 0; i < Listeners; ++i) {
        connections.push_back(signal.connect([&sum](float value) { sum += value; }));
    }
    for (auto _ : state) {
        signal.emit(1.0f);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DispatchSigcpp)->Name("BM_Dispatch_10Listeners/sigcpp");

class IService {
  public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
class Service : public IService {
  public:
    int Value() const override { return 1; }
};
// Bindings around it, so the lookup is not in a table of one.
template <int N>
class Filler {};

void ResolveSingleton(benchmark::State& state) {
    auto binder = engine::inject::InjectionBinder::Create();
    binder->Bind<Filler<1>>().AsSingle();
    binder->Bind<Filler<2>>().AsSingle();
    binder->Bind<Filler<3>>().AsSingle();
    binder->Bind<Filler<4>>().AsSingle();
    binder->Bind<IService>().To<Service>().AsSingle();
    binder->Get<IService>();  // made once, as in a running game
    for (auto _ : state) {
        // The shared pointer is created and released within each pass, so its reference counting
        // is part of the measured time.
        std::shared_ptr<IService> service = binder->Get<IService>();
        benchmark::DoNotOptimize(service.get());
    }
}
BENCHMARK(ResolveSingleton)->Name("BM_ResolveSingleton");

}  // namespace
