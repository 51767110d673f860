/*
 * Declares the settings window and the data that a caller passes to show it. The same window
 * serves with and without the buttons that act on a round, and `SettingsWindowData` chooses
 * between the two at each show. The widgets and the two link strings are listed as fields, while
 * the services are handed over through `Construct`.
 */
#pragma once

#include <string>

#include "cheats/panel/cheat_panel.hpp"
#include "engine/graphics/label.hpp"
#include "foundation/settings/game_settings.hpp"
#include "foundation/settings/localization_service.hpp"
#include "meta/audio/audio_service.hpp"
#include "ui/windows/core/base_window.hpp"
#include "ui/windows/menus/settings_toggle_view.hpp"

namespace hexfold::ui {

// `ShowAsync` recognises this by its C++ type, not by its tag.
struct SettingsWindowData final : meta::IWindowData {
  explicit SettingsWindowData(bool showRoundActions) : ShowRoundActions(showRoundActions) {}

  std::string_view Tag() const override { return "Settings"; }

  // The buttons that restart and leave the round.
  bool ShowRoundActions;
};

class SettingsWindow : public BaseWindow {
 public:
  void Construct(IGameSettings& settings, meta::IAudioService& audio, ILocalizationService& localization,
                 cheats::CheatPanel* cheatPanel);

  std::string_view Id() const override { return "Settings"; }
  meta::WindowLayer Layer() const override { return meta::WindowLayer::Overlay; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;

 protected:
  void OnCreated() override;

 private:
  // Runs `invert` on a press and then redraws the toggles with animation. `invert` must change the
  // setting itself, since the redraw reads it back.
  void OnToggle(const Ref<SettingsToggleView>& toggle, std::function<void()> invert);
  void ApplyRoundActions(bool visible);
  void RefreshToggles(bool animate);
  void RefreshVersion();
  Task<> SelectNextLanguageAsync();
  std::string SupportMailLink() const;
  // An empty link is refused with a sound.
  void OpenLink(const std::string& url);

  Ref<Button> _closeButton;
  // Null is allowed for each of the three toggles: wiring and redrawing both skip one that is
  // missing.
  Ref<SettingsToggleView> _musicToggle;
  Ref<SettingsToggleView> _soundToggle;
  Ref<SettingsToggleView> _vibrationToggle;
  Ref<Button> _languageButton;
  Ref<Button> _textUsButton;
  Ref<Button> _aboutButton;
  Ref<Node> _roundActions;
  Ref<Button> _restartButton;
  Ref<Button> _homeButton;
  // Authored with the round actions showing. They close up by `_roundActionsHeight` without them.
  Ref<Node> _panel;
  Ref<Node> _footer;
  // Taken off the layout when the round actions are hidden: the footer shifts by all of it, the
  // panel by half.
  float _roundActionsHeight = 134;
  Ref<Label> _versionText;
  Ref<Button> _cheatButton;
  std::string _supportEmail;
  std::string _aboutUrl;

  IGameSettings* _settings = nullptr;
  meta::IAudioService* _audio = nullptr;
  ILocalizationService* _localization = nullptr;
  // May be null, and then the cheat button does nothing.
  Ref<cheats::CheatPanel> _cheatPanel;

  HEXFOLD_FIELDS(SettingsWindow, _closeButton, _musicToggle, _soundToggle, _vibrationToggle, _languageButton,
                 _textUsButton, _aboutButton, _roundActions, _restartButton, _homeButton, _panel, _footer,
                 _roundActionsHeight, _versionText, _cheatButton, _supportEmail, _aboutUrl)
};

}  // namespace hexfold::ui
