// A facility that answers from a table of named commands; a command not in the table is not its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

class TableFacility : public platform::Facility {
 public:
  // Runs one command. A handler that answers later keeps a copy of `resolver`.
  using Handler = std::function<void(platform::AppHandle&, platform::InvokeRequest&,
                                     const std::shared_ptr<platform::Resolver>& resolver)>;
  using Commands = std::map<std::string, Handler, std::less<>>;

  TableFacility(std::string name, Commands commands);

  std::string_view name() const override { return name_; }
  base::Result<> setup(platform::AppHandle&, const base::Json&) override { return {}; }
  bool invoke(platform::AppHandle& app, std::string_view command, platform::InvokeRequest& request,
              std::shared_ptr<platform::Resolver>& resolver) override;

 private:
  std::string name_;
  Commands commands_;
};

}  // namespace ruvo::ipc
