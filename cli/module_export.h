#pragma once

#include <memory>
#include <string>

#include "frame/cexport.h"
#include "platform/component_host.h"

namespace tabulo::cli {

// An export component created from its module through the registry, driven
// through its binary interface as any host would drive it.
class ModuleExport final : public frame::IExport {
 public:
  explicit ModuleExport(std::unique_ptr<platform::ComponentObject> object) : object_(std::move(object)) {}

  HRESULT get_PropertiesXml(std::string* xml) override;
  HRESULT put_PropertiesXml(const char* xml) override;
  HRESULT Export(const char* tables_xml, platform::Variant* result) override;

 private:
  // Carries the module's error information over to this thread's.
  HRESULT Outcome(HRESULT hr) const;

  std::unique_ptr<platform::ComponentObject> object_;
};

}  // namespace tabulo::cli
