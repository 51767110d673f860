#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::ui {

// Beside a `Button`: each click sends the authored event, with a text as its payload.
class HUDButtonController : public Component {
 public:
  void Construct(IEventManager& events) { _eventManager = &events; }

  CustomEventType EventType = CustomEventType::Undefined;
  std::string EventParam;

  HEXFOLD_FIELDS(HUDButtonController, EventType, EventParam)

 protected:
  void OnCreated() override;

 private:
  void DoJob();

  IEventManager* _eventManager = nullptr;
};

}  // namespace hexfold::ui
