/*
 * Fills in the settings window and carries out its controls as soon as they are pressed. A toggle
 * inverts its setting, and then all three toggles are redrawn from the settings, so this window
 * keeps no copy of their state. `ShowAsync` prepares the layout, the toggles and the version text
 * before the base class shows the window. The service pointers are null until `Construct` has run,
 * so it must come before the first show.
 */
#include "ui/windows/menus/settings_window.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/localization/localization.hpp"
#include "engine/platform/platform.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

namespace {

// Works byte by byte, so a character that takes two bytes in UTF-8 gives two escapes: a space
// becomes %20 and "é" becomes %C3%A9.
std::string EscapeForUrl(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // The cast gives a value from 0 to 255 whether or not `char` is signed, so two hex digits
      // are enough.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

}  // namespace

void SettingsWindow::Construct(IGameSettings& settings, meta::IAudioService& audio, ILocalizationService& localization,
                               cheats::CheatPanel* cheatPanel) {
  _settings = &settings;
  _audio = &audio;
  _localization = &localization;
  _cheatPanel = cheatPanel;
}

void SettingsWindow::OnCreated() {
  const auto confirm = [this](meta::WindowType type) {
    Windows().ShowAsync({type, meta::WindowQueueMode::Replace}).Forget();
  };
  OnClick(_closeButton, [this] { Close(); });
  OnToggle(_musicToggle, [this] { _settings->SetMusicOn(!_settings->MusicOn()); });
  OnToggle(_soundToggle, [this] { _settings->SetSoundOn(!_settings->SoundOn()); });
  OnToggle(_vibrationToggle, [this] { _settings->SetVibrationOn(!_settings->VibrationOn()); });
  OnClick(_languageButton, [this] { SelectNextLanguageAsync().Forget(); });
  OnClick(_textUsButton, [this] { OpenLink(SupportMailLink()); });
  OnClick(_aboutButton, [this] { OpenLink(_aboutUrl); });
  OnClick(_restartButton, [confirm] { confirm(meta::WindowType::RestartRound); });
  OnClick(_homeButton, [confirm] { confirm(meta::WindowType::LeaveRound); });
  OnClick(_cheatButton, [this] {
    if (_cheatPanel) _cheatPanel->Show();
  });
}

void SettingsWindow::OnToggle(const Ref<SettingsToggleView>& toggle, std::function<void()> invert) {
  // A toggle that is not assigned is left out, and its setting then cannot be changed from this
  // window.
  if (!toggle) return;
  OnClick(toggle->GetButton(), [this, invert = std::move(invert)] {
    invert();
    RefreshToggles(true);
  });
}

Task<> SettingsWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  // Null data, or data of another type, gives a null pointer here and counts as a request without
  // the round actions.
  const auto* options = dynamic_cast<const SettingsWindowData*>(data.get());
  ApplyRoundActions(options != nullptr && options->ShowRoundActions);
  RefreshToggles(false);
  RefreshVersion();
  return BaseWindow::ShowAsync(animation, std::move(data));
}

void SettingsWindow::ApplyRoundActions(bool visible) {
  SetShown(_roundActions, visible);
  if (visible) return;
  // With a height of 134, the footer's y grows by 134 and the panel's y drops by half of that, 67.
  const Vec2 freed{0, _roundActionsHeight};
  if (_footer) _footer->SetAnchoredPosition(_footer->AnchoredPosition() + freed);
  if (_panel) _panel->SetAnchoredPosition(_panel->AnchoredPosition() - freed / 2.0F);
}

void SettingsWindow::RefreshToggles(bool animate) {
  if (_musicToggle) _musicToggle->SetState(_settings->MusicOn(), animate);
  if (_soundToggle) _soundToggle->SetState(_settings->SoundOn(), animate);
  if (_vibrationToggle) _vibrationToggle->SetState(_settings->VibrationOn(), animate);
}

void SettingsWindow::RefreshVersion() {
  constexpr std::string_view kKey = "version";
  const std::string format = _localization->Get(kKey);
  // A lookup that gives back the key itself counts as a missing translation, and the English text
  // is used.
  SetText(_versionText, Format(format == kKey ? "Version {0}" : format, ProductVersion()));
}

Task<> SettingsWindow::SelectNextLanguageAsync() {
  Localization& localization = Localization::Current();
  const auto& locales = localization.AvailableLocales();
  if (locales.size() <= 1) co_return;

  const auto selected = std::ranges::find(locales, localization.SelectedLocale());
  // With three locales the distance to the end is 3, 2 or 1, and 1 means the last one, so the
  // choice returns to the first. A selected locale that is not in the list gives 0 and also leads
  // to the first.
  const bool wraps = std::distance(selected, locales.end()) <= 1;
  localization.SelectLocale(wraps ? locales.front() : *std::next(selected));
  // The version text is looked up again only after the table has loaded, because its format is a
  // translated string.
  co_await localization.LoadTableAsync(std::string(LocalizationService::DefaultTable));
  RefreshVersion();
}

std::string SettingsWindow::SupportMailLink() const {
  // An empty address gives an empty link, which `OpenLink` answers with the refusal sound instead
  // of opening a mail with no recipient.
  if (_supportEmail.empty()) return "";
  return Format("mailto:{0}?subject={1}", _supportEmail,
                EscapeForUrl(Format("{0} {1}", kProductName, ProductVersion())));
}

void SettingsWindow::OpenLink(const std::string& url) {
  if (url.empty()) {
    _audio->PlaySound(meta::GameAudioEvent::ExtraSlotPurchaseFailed);
  } else {
    IPlatform::Current().OpenLink(url);
  }
}

}  // namespace hexfold::ui
