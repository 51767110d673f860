/*
 * Plays the phone's Java side: classes, methods and fields are matched by name, and what the calls
 * do is kept in the phone's own fields for a test to read. Objects are C++ structs in a box, and
 * Call picks the handler by the type it finds there. CurrentActivity, New, GetStatic, CallStatic
 * and Call each begin with ThrowIfFailing, so a name listed in Failing throws before anything
 * changes. A name that nothing matches throws too, instead of giving null.
 */
#include "engine/headless/simulated_phone.hpp"

#include "engine/base/format.hpp"

namespace hexfold::inline engine {

namespace {

// The objects that carry nothing but a text.
struct PhoneContext {};
// The name is what CallService chooses by: "package" and "notification" are set here, while
// others, such as "power" or "vibrator", come from the argument of getSystemService.
struct PhoneService {
  std::string Name;
};
struct PhoneUri {
  std::string Text;
};
struct PhoneComponent {
  std::string Name;
};

// Each T makes a class of its own, which is how TryUnbox tells the objects apart.
template <class T>
struct Boxed final : NativeObject {
  explicit Boxed(T value) : Value(std::move(value)) {}
  T Value;
};

template <class T>
NativeValue Box(T value) {
  // Converted to the base pointer, since that is the type TryUnbox asks the value for.
  return std::shared_ptr<NativeObject>(std::make_shared<Boxed<T>>(std::move(value)));
}

// Gives null for an object of another class. The pointer leads into the box itself, so changes
// made through it are seen by everyone who holds the object.
template <class T>
T* TryUnbox(const NativeValue& value) {
  auto* boxed = dynamic_cast<Boxed<T>*>(value.As<std::shared_ptr<NativeObject>>().get());
  return boxed != nullptr ? &boxed->Value : nullptr;
}

template <class T>
T& Unbox(const NativeValue& value) {
  if (T* held = TryUnbox<T>(value)) return *held;
  throw std::runtime_error("The native object is of another class.");
}

const std::string& TextAt(const NativeArguments& arguments, std::size_t index) {
  return arguments.at(index).As<std::string>();
}

[[noreturn]] void NoSuchMember(std::string_view owner, std::string_view member) {
  throw std::runtime_error(Format("{0} has no '{1}'", owner, member));
}

void CallIntent(SimulatedIntent& intent, std::string_view method, const NativeValue& argument) {
  if (method == "setData") {
    intent.Data = Unbox<PhoneUri>(argument).Text;
  } else if (method == "setComponent") {
    intent.Component = Unbox<PhoneComponent>(argument).Name;
  } else if (method == "addFlags") {
    // Flags add up: 1 and then 4 give 5.
    intent.Flags |= argument.As<int>();
  } else {
    NoSuchMember("An intent", method);
  }
}

void CallChannel(SimulatedChannel& channel, std::string_view method, const NativeArguments& arguments) {
  if (method == "setDescription") {
    channel.Description = TextAt(arguments, 0);
  } else if (method == "enableVibration") {
    channel.Vibrates = arguments.at(0).As<bool>();
  } else if (method == "setSound(Landroid/net/Uri;Landroid/media/AudioAttributes;)V" && arguments.size() == 2) {
    // The method is matched with its whole signature and needs both arguments; a null sound makes
    // the channel silent.
    channel.HasSound = !arguments[0].IsNull();
  } else {
    NoSuchMember("A channel", method);
  }
}

}  // namespace

void SimulatedPhone::ThrowIfFailing(std::string_view name) const {
  if (Failing.contains(name)) throw std::runtime_error(Format("simulated failure of {0}", name));
}

// Makes classes that Android has only since API level 26 fail as missing ones: level 25 throws, 26
// passes.
void SimulatedPhone::RequireSdk26(std::string_view className) const {
  if (SdkLevel < 26) NoSuchMember("This SDK level", className);
}

NativeValue SimulatedPhone::CurrentActivity() {
  ThrowIfFailing("currentActivity");
  return Box(PhoneContext{});
}

NativeValue SimulatedPhone::New(std::string_view className, const NativeArguments& arguments) {
  ThrowIfFailing(className);
  if (className == "android.content.Intent") {
    SimulatedIntent intent;
    // Both arguments may be left out; a second one has to be a parsed Uri.
    if (!arguments.empty()) intent.Action = TextAt(arguments, 0);
    if (arguments.size() > 1) intent.Data = Unbox<PhoneUri>(arguments[1]).Text;
    return Box(intent);
  }
  if (className == "android.content.ComponentName") {
    // "a.b" and "a.b.Main" become "a.b/a.b.Main", the form in which InstalledActivities is
    // searched.
    return Box(PhoneComponent{TextAt(arguments, 0) + "/" + TextAt(arguments, 1)});
  }
  if (className == "android.app.NotificationChannel") {
    RequireSdk26(className);
    return Box(SimulatedChannel{
        .Id = TextAt(arguments, 0), .Name = TextAt(arguments, 1), .Importance = arguments.at(2).As<int>()});
  }
  NoSuchMember("The phone", className);
}

NativeValue SimulatedPhone::GetStatic(std::string_view className, std::string_view field) {
  ThrowIfFailing(field);
  if (className == "android.os.Build$VERSION" && field == "SDK_INT") return SdkLevel;
  // An unset maker reads as null, while an unknown field throws.
  if (className == "android.os.Build" && field == "MANUFACTURER") return Maker ? NativeValue(*Maker) : NativeValue();
  NoSuchMember(className, field);
}

NativeValue SimulatedPhone::CallStatic(std::string_view className, std::string_view method,
                                       const NativeArguments& arguments) {
  ThrowIfFailing(method);
  if (className == "android.net.Uri" && method == "parse") return Box(PhoneUri{TextAt(arguments, 0)});
  if (className == "androidx.core.app.NotificationManagerCompat" && method == "from") {
    // Called only for its check: anything but a context throws.
    Unbox<PhoneContext>(arguments.at(0));
    return Box(PhoneService{"notification"});
  }
  if (className == "android.os.VibrationEffect") {
    RequireSdk26(className);
    if (method == "createOneShot") {
      // A single pulse is kept as a waveform of one step, so 500 at strength 128 becomes the lists
      // {500} and {128}.
      return Box(SimulatedVibration{{arguments.at(0).As<std::int64_t>()}, {arguments.at(1).As<int>()}});
    }
    if (method == "createWaveform") {
      return Box(SimulatedVibration{arguments.at(0).As<std::vector<std::int64_t>>(),
                                    arguments.at(1).As<std::vector<int>>(), arguments.at(2).As<int>()});
    }
  }
  NoSuchMember(className, method);
}

// Tries context, intent and channel in turn; what is left has to be a service, or Unbox throws.
NativeValue SimulatedPhone::Call(const NativeValue& object, std::string_view method, const NativeArguments& arguments) {
  ThrowIfFailing(method);
  if (TryUnbox<PhoneContext>(object) != nullptr) return CallContext(method, arguments);
  if (auto* intent = TryUnbox<SimulatedIntent>(object)) {
    CallIntent(*intent, method, arguments.at(0));
    // Returns the same intent, so that calls can be chained.
    return object;
  }
  if (auto* channel = TryUnbox<SimulatedChannel>(object)) {
    CallChannel(*channel, method, arguments);
    return {};
  }
  return CallService(Unbox<PhoneService>(object).Name, method, arguments);
}

NativeValue SimulatedPhone::CallContext(std::string_view method, const NativeArguments& arguments) {
  if (method == "getApplicationContext") return Box(PhoneContext{});
  if (method == "getPackageName") return std::string(kPackageName);
  if (method == "getPackageManager") return Box(PhoneService{"package"});
  if (method == "getSystemService") return Box(PhoneService{TextAt(arguments, 0)});
  if (method != "startActivity") NoSuchMember("A context", method);

  const auto& intent = Unbox<SimulatedIntent>(arguments.at(0));
  // Failing may also name a component, which makes one screen fail to open while others still
  // start.
  ThrowIfFailing(intent.Component);
  // An intent that names no component starts in any case; a named one has to be installed.
  if (!intent.Component.empty() && !InstalledActivities.contains(intent.Component)) {
    NoSuchMember("The phone", intent.Component);
  }
  StartedActivities.push_back(intent);
  return {};
}

NativeValue SimulatedPhone::CallService(const std::string& service, std::string_view method,
                                        const NativeArguments& arguments) {
  if (service == "notification" && method == "areNotificationsEnabled") return AreNotificationsEnabled;
  if (service == "power" && method == "isIgnoringBatteryOptimizations") {
    // Asking about another package gives false, whatever the setting.
    return TextAt(arguments, 0) == kPackageName && IsIgnoringBatteryOptimizations;
  }
  if (service == "package" && method == "resolveActivity") {
    const std::string& component = Unbox<SimulatedIntent>(arguments.at(0)).Component;
    // A component that is not installed gives null here, where startActivity would throw, so a
    // caller can look before it starts one.
    return InstalledActivities.contains(component) ? Box(PhoneComponent{component}) : NativeValue();
  }
  if (service == "notification" && method == "createNotificationChannel") {
    Channels.push_back(Unbox<SimulatedChannel>(arguments.at(0)));
  } else if (service == "vibrator" && method == "vibrate") {
    Vibrate(arguments);
  } else {
    NoSuchMember(service, method);
  }
  return {};
}

// Takes the three forms of the call: a plain duration, timings with a repeat index, or an effect
// object. The held type decides, so a duration must arrive as a 64-bit integer; 30 is kept as the
// timings {30}.
void SimulatedPhone::Vibrate(const NativeArguments& arguments) {
  // Makes room first, so that the list never grows past kVibrationsKept.
  if (Vibrations.size() == kVibrationsKept) Vibrations.pop_front();
  const NativeValue& first = arguments.at(0);
  if (const auto* duration = std::get_if<std::int64_t>(&first.Held())) {
    Vibrations.push_back({{*duration}});
  } else if (const auto* timings = std::get_if<std::vector<std::int64_t>>(&first.Held())) {
    Vibrations.push_back({*timings, {}, arguments.at(1).As<int>()});
  } else {
    Vibrations.push_back(Unbox<SimulatedVibration>(first));
  }
}

}  // namespace hexfold::inline engine
