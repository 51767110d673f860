#pragma once

// The readers of bytes that the game did not write itself, each wrapped so that it can be fed anything.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace hexfold::fuzz {

class Target {
 public:
  virtual ~Target() = default;

  // A reader may refuse its input in the way that its header promises. Any exception that leaves here is a finding.
  virtual void Run(const std::string& input) = 0;

 protected:
  static void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
  }
};

std::unique_ptr<Target> MakePlainSave();
std::unique_ptr<Target> MakePackedSave();
std::unique_ptr<Target> MakePreferenceSave();
std::unique_ptr<Target> MakeBackendReply();
std::unique_ptr<Target> MakeContent();

// By the name of their folder in corpus/.
inline auto Targets() {
  return std::map<std::string, std::unique_ptr<Target> (*)()>{{"plain_save", MakePlainSave},
                                                              {"packed_save", MakePackedSave},
                                                              {"preference_save", MakePreferenceSave},
                                                              {"backend_reply", MakeBackendReply},
                                                              {"content", MakeContent}};
}

}  // namespace hexfold::fuzz
