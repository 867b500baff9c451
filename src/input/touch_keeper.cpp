// SPDX-License-Identifier: MIT
#include "input/touch_keeper.hpp"

#include <algorithm>
#include <typeinfo>

#include "input/mouse_touch_provider.hpp"
#include "input/real_touch_provider.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/type_name.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

namespace {
constexpr const char* kSingleInstanceMessage =
    "Only a single instance of TouchKeeper can exist in a scene. Invalid instance: {0}";

// The class name of a source without its namespace, for the collision message.
std::string ProviderTypeName(const ITouchProvider& provider) {
  return ShortTypeName(typeid(provider));
}

bool IsGone(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

namespace {
// Where a runtime keeps its scene's keeper.
struct KeeperOfRuntime {
  explicit KeeperOfRuntime(Runtime&) {}
  Ref<TouchKeeper> Keeper;
};
}  // namespace

TouchKeeper* TouchKeeper::Instance(Runtime& runtime) {
  const KeeperOfRuntime* slot = runtime.FindService<KeeperOfRuntime>();
  return slot ? slot->Keeper.Get() : nullptr;
}

TouchKeeper::TouchKeeper() = default;
TouchKeeper::~TouchKeeper() = default;

void TouchKeeper::AddProvider(ITouchProvider* provider) {
  if (std::find(_providers.begin(), _providers.end(), provider) == _providers.end())
    _providers.push_back(provider);
}

void TouchKeeper::RemoveProvider(ITouchProvider* provider) {
  std::erase(_providers, provider);
}

bool TouchKeeper::IsTap(const Touch& touch) const {
  return touch.Duration() <= MaxTapDelay &&
         touch.Travel() <= MaxTapDistance * MainCamera().PixelsPerUnit();
}

Touch* TouchKeeper::FindTouch(int fingerId) const {
  for (auto& t : _touches)
    if (t->FingerId() == fingerId) return t.get();
  return nullptr;
}

const Touch::Attributes* TouchKeeper::FindReport(int fingerId) const {
  for (auto& r : _frameReports)
    if (r.FingerId == fingerId) return &r;
  return nullptr;
}

TouchKeeper& TouchKeeper::For(const Component& user) {
  TouchKeeper* keeper = Instance(user.GetRuntime());
  if (!keeper)
    throw InvalidOperationError(user.GetObject().Path() + ": " + ShortTypeName(typeid(user)) +
                                " needs a TouchKeeper in the scene");
  return *keeper;
}

void TouchKeeper::Listen(Component& listener, std::function<void(Touch&)> handler) {
  TouchKeeper& keeper = For(listener);
  listener.Input().SimulateMouseWithTouches = false;
  keeper.OnTouchStarted.Add(&listener, std::move(handler));
}

void TouchKeeper::OnCreate() {
  if (TouchKeeper* other = Instance(GetRuntime()); other && other != this)
    throw InvalidOperationError(Log::Format(kSingleInstanceMessage, GetObject().Name()));
  GetRuntime().Service<KeeperOfRuntime>().Keeper.Reset(this);
  _realProvider = std::make_unique<RealTouchProvider>(Input());
  _mouseProvider = std::make_unique<MouseTouchProvider>(Input());
  AddProvider(_realProvider.get());
  AddProvider(_mouseProvider.get());
}

void TouchKeeper::OnDestroy() {
  if (Instance(GetRuntime()) == this) GetRuntime().Service<KeeperOfRuntime>().Keeper.Reset();
}

void TouchKeeper::Poll() {
  _frameReports.clear();
  for (ITouchProvider* provider : _providers) {
    provider->Update();
    for (int index = 0; index < provider->TouchCount(); ++index) {
      Touch::Attributes r = provider->GetTouch(index);
      // an ended report collides too: ids must be unique among everything reported
      if (FindReport(r.FingerId))
        throw InvalidOperationError(Log::Format(
            "FingerId collision happened. Provider {0} reported an already existing id {1}",
            ProviderTypeName(*provider), r.FingerId));
      if (!IsGone(r.Phase)) _frameReports.push_back(r);
    }
  }
}

void TouchKeeper::Release(Touch& t) {
  if (IsTap(t)) t.OnTap.Invoke(t);
  t.OnRelease.Invoke(t);
}

void TouchKeeper::OnUpdate() {
  if (Instance(GetRuntime()) != this)
    throw InvalidOperationError(Log::Format(kSingleInstanceMessage, GetObject().Name()));

  try {
    Poll();
  } catch (...) {
    // a failed poll leaves no half frame behind: the tracked touches stay as they were
    _frameReports.clear();
    throw;
  }

  // Start and drag. Listeners may subscribe to a new touch inside OnTouchStarted and then
  // receive all of its drags, its tap and its release.
  float dt = Time().DeltaTime();
  for (size_t i = 0; i < _frameReports.size(); ++i) {
    const Touch::Attributes r = _frameReports[i];
    Touch* t = FindTouch(r.FingerId);
    if (t && r.Phase == TouchPhase::Began && t->Phase() != TouchPhase::Began) {
      // the finger came down again without being lifted (its finger-up was lost): the old
      // touch ends now and the new one begins, so the game never waits for a lift that won't come
      Log().Info("Touch {0} came down again before it was lifted: its old touch ends", r.FingerId);
      Release(*t);
      std::erase_if(_touches,
                    [t](const std::unique_ptr<Touch>& tracked) { return tracked.get() == t; });
      t = nullptr;
    }
    if (t) {
      t->Update(r, dt);
      t->OnDrag.Invoke(*t);
    } else {
      _touches.push_back(std::make_unique<Touch>(r));
      Touch& fresh = *_touches.back();
      OnTouchStarted.Invoke(fresh);
    }
  }

  // Release: the touch keeps the values of its last frame down.
  for (size_t i = 0; i < _touches.size(); ++i) {
    Touch& t = *_touches[i];
    if (FindReport(t.FingerId())) continue;
    Release(t);
    _outdatedTouches.push_back(t.FingerId());
  }

  // Retire.
  for (int id : _outdatedTouches)
    std::erase_if(_touches, [id](const std::unique_ptr<Touch>& t) { return t->FingerId() == id; });
  _outdatedTouches.clear();
}

double TouchKeeper::NextChangeIn() const {
  return _touches.empty() ? FrameDue::kNever : 0;
}

}  // namespace cj
