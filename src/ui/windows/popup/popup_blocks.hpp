#pragma once

// The contents of the in-round popup: each kind of block has its data, a view and a template.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/scene/template.hpp"
#include "foundation/settings/localization_service.hpp"

namespace hexfold::ui {

BOOST_DEFINE_ENUM_CLASS(InCorePopupBlockType, GravityInfo)

class InCorePopupBlockData {
 public:
  using ValueMap = std::map<std::string, std::any, std::less<>>;

  virtual ~InCorePopupBlockData() = default;

  virtual InCorePopupBlockType Type() const = 0;
  const ValueMap& Values() const { return _values; }
  // The fallback stands in for a missing value and for one of another type.
  template <class T>
  T GetValue(std::string_view key, T fallback = {}) const {
    const auto entry = _values.find(key);
    const T* value = entry != _values.end() ? std::any_cast<T>(&entry->second) : nullptr;
    return value != nullptr ? *value : fallback;
  }

 protected:
  void SetValue(std::string_view key, std::any value) {
    if (!key.empty()) _values[std::string(key)] = std::move(value);
  }

 private:
  ValueMap _values;
};

// Also the payload of `SwapInCorePopupBlock`.
using InCorePopupBlock = std::shared_ptr<const InCorePopupBlockData>;

class InCorePopupBlockView : public Component {
 public:
  virtual InCorePopupBlockType Type() const = 0;
  virtual void Bind(const InCorePopupBlockData& data, ILocalizationService& localization) = 0;
};

template <class Data>
class InCorePopupBlockViewOf : public InCorePopupBlockView {
 public:
  void Bind(const InCorePopupBlockData& data, ILocalizationService& localization) final {
    if (const auto* own = dynamic_cast<const Data*>(&data)) {
      BindOwn(*own, localization);
    } else {
      Log::Error("[{0}] Очікував дані {1}, а прилетіли {2}.", ShortTypeName(typeid(*this)), ShortTypeName(typeid(Data)),
                 ShortTypeName(typeid(data)));
    }
  }

 protected:
  virtual void BindOwn(const Data& data, ILocalizationService& localization) = 0;
};

class GravityInfoBlockData final : public InCorePopupBlockData {
 public:
  GravityInfoBlockData(int frequencyTurns, int direction) {
    SetValue(kFrequencyTurnsKey, frequencyTurns);
    SetValue(kDirectionKey, direction);
  }

  InCorePopupBlockType Type() const override { return InCorePopupBlockType::GravityInfo; }
  int FrequencyTurns() const { return GetValue<int>(kFrequencyTurnsKey); }
  int Direction() const { return GetValue<int>(kDirectionKey); }

 private:
  static constexpr std::string_view kFrequencyTurnsKey = "frequencyTurns";
  static constexpr std::string_view kDirectionKey = "direction";
};

class GravityInfoBlockView : public InCorePopupBlockViewOf<GravityInfoBlockData> {
 public:
  InCorePopupBlockType Type() const override { return InCorePopupBlockType::GravityInfo; }

 protected:
  void BindOwn(const GravityInfoBlockData& data, ILocalizationService& localization) override;

 private:
  Ref<Label> _titleText;
  Ref<Label> _infoText;
  std::string _titleKey = "gravity_info_title";
  std::string _infoKey = "gravity_info_desc";
  Ref<Image> _directionIcon;
  // By direction. The icon is turned instead for a direction that has none.
  std::vector<SpritePtr> _directionSprites;

  HEXFOLD_FIELDS(GravityInfoBlockView, _titleText, _infoText, _titleKey, _infoKey, _directionIcon, _directionSprites)
};

class InCorePopupBlockFactory : public Asset {
 public:
  struct Entry {
    InCorePopupBlockType Type = InCorePopupBlockType::GravityInfo;
    TemplatePtr View;

    HEXFOLD_FIELDS(Entry, Type, View)
  };

  // A bound view, or none when the block's type has no template.
  InCorePopupBlockView* Create(const InCorePopupBlockData& data, Node& parent,
                               ILocalizationService& localization) const;

  void Validate(const ContentValue& source) const;

 private:
  // A template counts under the type that its view reports, and the last one of a type wins.
  const Template* FindTemplate(InCorePopupBlockType type) const;

  std::vector<Entry> _entries;

  HEXFOLD_FIELDS(InCorePopupBlockFactory, _entries)
};

}  // namespace hexfold::ui
