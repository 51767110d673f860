/*
 * Sends pointer events through the engine and checks what arrives in the mouse and touch state, on
 * a button and in the debug interface. Events are only handed over by Send; frames have to run
 * before their effects can be read. Events without a pointer number act as the mouse, numbered
 * ones as touches.
 */
#include <imgui.h>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "support/platform_test.hpp"

namespace hexfold {
namespace {

using enum PointerAction;

constexpr Vec2 kOnButton{270, 540};
constexpr Vec2 kOffButton{20, 20};

class InputTest : public PlatformTest {
 protected:
  InputTest() {
    Node& canvas = Spawn(R"({"Canvas": {},
                             "children": {"button": {"size": [200, 200], "Button": {}}}})");
    canvas.FindInChildren<Button>()->OnClick.Add(&_listener, [this] { ++_clicks; });
  }

  void Send(std::initializer_list<PointerEvent> events) {
    for (const PointerEvent& event : events) _engine.Point(event);
  }

  // What the game sees in each frame until nothing more happens: "down 20, held 30, up 30", with the pointer's x.
  std::string Watch() {
    std::string seen;
    const auto note = [&seen](std::string_view what, Vec2 position) {
      seen += Format("{0}{1} {2}", seen.empty() ? "" : ", ", what, position.x);
    };
    for (int frame = 0; frame < 8; ++frame) {
      RunFrames(1);
      const MouseState& mouse = Input::Current().Mouse();
      // Going down is noted in place of being held, while going up is noted on its own, so one
      // frame can give both "down" and "up".
      if (mouse.WentDown || mouse.IsHeld) note(mouse.WentDown ? "down" : "held", mouse.Position);
      if (mouse.WentUp) note("up", mouse.Position);
      // Indexed by the touch phase, so the order must match that of its values.
      constexpr std::string_view kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
      for (const Touch& touch : Input::Current().Touches())
        note(kPhases[static_cast<int>(touch.Phase)], touch.Position);
    }
    return seen;
  }

  Object _listener;
  int _clicks = 0;
};

TEST_F(InputTest, GesturesThatArriveInOneFrameKeepEveryStepAndItsPlace) {
  // The move to 2 happens with nothing pressed and leaves no trace in the text.
  Send({{Press, {1, 0}}, {Release, {1, 0}}, {Move, {2, 0}}, {Press, {3, 0}}, {Move, {4, 0}}, {Release, {4, 0}}});
  EXPECT_EQ(Watch(), "down 1, up 1, down 3, held 4, up 4");

  // The two moves merge into one at the last place, 3. The second press reuses pointer 0 and must
  // wait until the first touch has ended.
  Send({{Press, {1, 0}, 0},
        {Move, {2, 0}, 0},
        {Move, {3, 0}, 0},
        {Release, {3, 0}, 0},
        {Press, {5, 0}, 0},
        {Release, {5, 0}, 0}});
  EXPECT_EQ(Watch(), "began 1, moved 3, ended 3, began 5, ended 5");
}

TEST_F(InputTest, APressKnowsWhetherItBeganOnTheInterface) {
  // The pointers then swap places, so the flag must come from where the press began and not from
  // where the touch is now.
  Send({{Press, kOnButton, 0}, {Press, kOffButton, 1}, {Move, kOffButton, 0}, {Move, kOnButton, 1}});
  RunFrames(3);
  const auto& touches = Input::Current().Touches();
  ASSERT_EQ(touches.size(), 2U);
  EXPECT_TRUE(touches[0].BeganOnInterface);
  EXPECT_FALSE(touches[1].BeganOnInterface);
}

TEST_F(InputTest, OnlyTheFirstPointerDownWorksAButton) {
  // Pointer 1 presses and releases on the button while pointer 0 is down, which must not click.
  // The later release of pointer 0 does.
  Send({{Press, kOnButton, 0}, {Press, kOnButton, 1}, {Release, kOnButton, 1}});
  RunFrames(3);
  EXPECT_EQ(_clicks, 0);
  Send({{Release, kOnButton, 0}});
  RunFrames(1);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(InputTest, LosingTheFocusEndsAPressWithoutAClick) {
  Send({{Press, kOnButton, 0}});
  RunFrames(1);
  _engine.SetFocused(false);
  // The touch has been cancelled by now, so this late release must neither click nor show up.
  Send({{Release, kOnButton, 0}});
  EXPECT_EQ(Watch(), "cancelled 270");
  EXPECT_EQ(_clicks, 0);

  Tap(kOnButton);
  EXPECT_EQ(_clicks, 1);
}

class DebugWindow : public Component {
 public:
  ImGuiWindowFlags Flags = ImGuiWindowFlags_NoDecoration;
  bool Throws = false;
  int Clicks = 0;

 protected:
  void OnUpdate() override {
    DebugUi::Current().Draw([this] {
      // The window reaches from 100 to 440 across and from 400 to 680 down, so it covers
      // kOnButton. Its own button is stretched to fill it.
      ImGui::SetNextWindowPos({100, 400});
      ImGui::SetNextWindowSize({340, 280});
      ImGui::Begin("Test", nullptr, Flags);
      // Thrown between Begin and End, so the window is left open and the frame has to be finished
      // without it.
      if (Throws) throw std::runtime_error("broken tab");
      if (ImGui::Button("Press", {-1, -1})) ++Clicks;
      ImGui::End();
    });
  }
};

TEST_F(InputTest, TheDebugInterfaceTakesPressesOnlyWhileItsWindowIsThere) {
  auto& window = Node::Create("debug").Add<DebugWindow>();
  RunFrames(2);
  Tap(kOnButton);
  EXPECT_EQ(Watch(), "");
  EXPECT_EQ(window.Clicks, 1);
  EXPECT_EQ(_clicks, 0);

  // A window that takes no input lets the press through to the game's button behind it.
  window.Flags |= ImGuiWindowFlags_NoInputs;
  RunFrames(1);
  Tap(kOnButton);
  EXPECT_EQ(_clicks, 1);

  window.SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(DebugUi::Current().Picture(), nullptr);
  Tap(kOnButton);
  EXPECT_EQ(_clicks, 2);
}

TEST_F(InputTest, ADebugViewThatThrowsIsLoggedAndTheFrameGoesOn) {
  Node::Create("debug").Add<DebugWindow>().Throws = true;
  RunFrames(2);
  // One error for each of the two frames: the first throw did not keep the view from being drawn
  // again.
  EXPECT_EQ(_log.TakeErrors("broken tab"), 2);
}

}  // namespace
}  // namespace hexfold
