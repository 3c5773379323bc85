/*
 * Implements the command-line commands. Each Run function builds a renderer or an export
 * component, puts the user's settings into it, reads the Tables XML and prints a result, and
 * returns an exit code. Fail writes the message to standard error and throws CommandFailed. Every
 * Run function catches that and returns its exit code. Settings go in one property at a time as a
 * tiny properties XML, so a refused value can be reported together with what that property takes.
 * Under --strict, a CommandNotes attached to the host collects the component's remarks during the
 * puts, and the local ApplySettings stops on them afterwards.
 */
#include "commands.h"

#include "command_support.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "catalog.h"
#include "charts/planning/plan_json.h"
#include "command_notes.h"
#include "frame/destination_check.h"
#include "html/renderer.h"
#include "html/table_charts.h"
#include "platform/error_info.h"
#include "platform/system_text.h"
#include "property_reference.h"
#include "terminal_prompter.h"
#include "xml/document.h"

namespace tabulo::cli {

[[noreturn]] void Fail(const std::string& text, int exit_code) {
  std::cerr << "tabulo: " << text << '\n';
  throw CommandFailed{exit_code};
}

// The component's message for a failed call; taken before anything else
// runs on the thread and replaces it.
std::string FailureText(HRESULT hr) {
  // When the thread holds no error info, or its description is empty, the generic message for the
  // HRESULT is used instead.
  auto info = platform::TakeErrorInfo();
  return info && !info->description.empty() ? info->description : platform::ComErrorMessage(hr);
}

void Check(HRESULT hr) {
  // Any failing HRESULT ends the command with exit code 1 and the component's own message.
  if (platform::Failed(hr)) Fail(FailureText(hr), kExitFailed);
}

std::string ReadAll(const std::string& file) {
  if (file == "-") {
    // "-" reads standard input through to its end.
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  // Binary mode keeps the bytes as they are; a file that cannot be opened ends the command with
  // exit code 1.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail("cannot read '" + file + "'", kExitFailed);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

namespace {

// Only &, < and > are replaced, which is enough for text inside an element; quotes pass through
// unchanged.
std::string EscapeText(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A CDATA section cannot hold "]]>"; split it across two sections.
std::string CData(std::string_view text) {
  std::string section = "<![CDATA[";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For "a]]>b" the output is "<![CDATA[a]]]]><![CDATA[>b]]>", which reads back as "a]]>b". The
    // i += 2 plus the loop's ++i step past all three characters.
    if (text.substr(i, 3) == "]]>") {
      section += "]]]]><![CDATA[>";
      i += 2;
    } else {
      section += text[i];
    }
  }
  return section + "]]>";
}

// One property as a properties XML, with the string type: the store
// converts the text to the property's own type.
std::string SinglePropertyXml(std::string_view name, std::string_view value) {
  return "<properties><property><name>" + EscapeText(name) + "</name><type>8</type><value>" + CData(value) +
         "</value></property></properties>";
}

// NAME=VALUE split at the first "="; a missing name is a usage error.
std::pair<std::string_view, std::string_view> SplitSetting(std::string_view setting) {
  // The split is at the first "=", so "a=b=c" gives name "a" and value "b=c". "NAME=" is accepted
  // and puts an empty value; "=x" and a setting with no "=" are usage errors with exit code 2.
  std::size_t equals = setting.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    Fail("a setting must read NAME=VALUE: '" + std::string(setting) + "'", kExitUsage);
  }
  return {setting.substr(0, equals), setting.substr(equals + 1)};
}

void PutProperty(frame::IExport& component, frame::ComponentKind kind, std::string_view name,
                 std::string_view value) {
  HRESULT hr = component.put_PropertiesXml(SinglePropertyXml(name, value).c_str());
  if (platform::Succeeded(hr)) return;
  // The component's message stays as it is; what the setting takes goes on
  // a line of its own.
  std::string text = FailureText(hr);
  std::string hint = PropertyHint(kind, name);
  Fail(hint.empty() ? text : text + "\n" + hint, kExitFailed);
}

// The puts, then under --strict a stop at anything the component ignored
// or replaced.
void ApplySettings(frame::CExport& component, const SettingsOptions& options, const CommandNotes& notes) {
  // The kind comes from the component's own info, so the hint matches the component actually
  // built.
  ApplySettings(component, component.Info().kind, options);
  // Notes raised under --strict do not stop the puts; the command exits with code 2 only after all
  // of them have run.
  if (notes.Refused()) throw CommandFailed{kExitUsage};
}

}  // namespace

void ApplySettings(frame::IExport& component, frame::ComponentKind kind, const SettingsOptions& options) {
  // The order is the properties file, then Interactive, then each -s in the given order, then -o.
  // A later put wins, so -o overrides a Destination given in the file or by -s.
  if (options.properties_file) Check(component.put_PropertiesXml(ReadAll(*options.properties_file).c_str()));
  // "-1" is the true value that boolean properties take.
  if (options.interactive) PutProperty(component, kind, "Interactive", "-1");
  for (const std::string& setting : options.settings) {
    auto [name, value] = SplitSetting(setting);
    PutProperty(component, kind, name, value);
  }
  if (options.destination) PutProperty(component, kind, "Destination", *options.destination);
}

frame::ComponentKind ComponentOf(const std::string& name) {
  auto kind = frame::FindComponent(name);
  // A name that FindComponent does not know is a usage error with exit code 2.
  if (!kind) Fail("unknown component '" + name + "' (html, word, powerpoint, excel or text)", kExitUsage);
  return *kind;
}

namespace {

std::string Destination(frame::CExport& component) {
  std::string destination;
  Check(component.Properties().GetString("Destination", &destination));
  return destination;
}

// Progress on a terminal only: "tables done/total" overwritten in place;
// `shown` says whether the line needs ending.
std::function<void(std::size_t, std::size_t)> TerminalProgress(bool quiet, bool* shown) {
  // When quiet, or when standard error is not a terminal, an empty function is returned, so the
  // host gets no progress callback.
  if (quiet || isatty(STDERR_FILENO) == 0) return {};
  return [shown](std::size_t done, std::size_t total) {
    // The total is never shown below the done count: done 5 with total 3 prints "tables 5/5".
    std::fprintf(stderr, "\rtables %zu/%zu", done, total < done ? done : total);
    std::fflush(stderr);
    *shown = true;
  };
}

// An Office export without a destination is only shown, never saved: with
// nothing to show either it would write nothing at all.
void RequireSomethingWritten(frame::CExport& component) {
  // The check applies only to Office exports with an empty Destination; with LaunchApplication
  // set, the result is at least shown.
  if (!component.Info().is_office || !Destination(component).empty()) return;
  if (component.Properties().LaunchApplication()) return;
  Fail("the " + std::string(component.Info().command_name) +
           " export writes nothing without a destination; give -o DESTINATION",
       kExitUsage);
}

}  // namespace

int RunRender(const RenderOptions& options) {
  try {
    html::CRenderer renderer;
    Check(renderer.CreationResult());
    // Renderer settings are looked up by name through GetIDOfName and put as string variants. An
    // unknown name is a usage error rather than a failed call.
    for (const std::string& setting : options.settings) {
      auto [name, value] = SplitSetting(setting);
      std::int32_t dispid = 0;
      if (platform::Failed(renderer.GetIDOfName(name, &dispid))) {
        Fail("the renderer has no property '" + std::string(name) + "'", kExitUsage);
      }
      Check(renderer.PutProperty(dispid, platform::Variant::FromString(std::string(value))));
    }
    std::string tables = ReadAll(options.tables_file);
    // Without -o the page goes to standard output.
    html::RenderOutput output = &std::cout;
    if (options.output) output = std::filesystem::path(*options.output);
    Check(renderer.Render(tables, output, nullptr));
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

int RunChartPlan(const SettingsOptions& options, const std::string& tables_file) {
  try {
    CommandNotes notes(options.strict, options.quiet);
    frame::Host host;
    host.notes = &notes;
    auto component = deliverables::CreateExport(ComponentOf(options.component), std::move(host));
    ApplySettings(*component, options, notes);
    // The destination name is resolved before the renderer copies the export's properties, as the
    // export itself would have it.
    Check(frame::ResolveDestinationName(*component));
    html::CRenderer renderer;
    Check(renderer.CreationResult());
    Check(renderer.ApplyExportProperties(component->Properties()));
    std::string tables = ReadAll(tables_file);
    std::vector<charts::TableChartPlan> plans;
    try {
      // Exceptions thrown during planning become a failure with exit code 1, instead of leaving
      // the command.
      plans = html::PlanDocumentCharts(tables, renderer.Settings());
    } catch (const std::exception& error) {
      Fail(error.what(), kExitFailed);
    }
    std::cout << charts::PlanToJson(plans) << '\n';
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

int RunExport(const SettingsOptions& options, const std::string& tables_file) {
  try {
    // The prompter and the notes are declared before the component, so they outlive it while its
    // host holds pointers to them.
    TerminalPrompter prompter;
    CommandNotes notes(options.strict, options.quiet);
    frame::Host host;
    if (options.interactive) host.prompter = &prompter;
    bool progress_shown = false;
    host.progress = TerminalProgress(options.quiet, &progress_shown);
    host.notes = &notes;
    auto component = deliverables::CreateExport(ComponentOf(options.component), std::move(host));
    ApplySettings(*component, options, notes);
    // This is checked before the tables are read, so a usage error stops the command without
    // consuming standard input.
    RequireSomethingWritten(*component);
    std::string tables = ReadAll(tables_file);
    platform::Variant result;
    HRESULT hr = component->Export(tables.c_str(), &result);
    // The progress line is ended before Check can print a failure, so the error message starts on
    // its own line.
    if (progress_shown) std::fputc('\n', stderr);
    Check(hr);
    // A declined replacement returns success but writes nothing, so the exit code is 0 and no
    // destination is printed.
    if (notes.Declined()) {
      std::cerr << "tabulo: kept the existing file; nothing exported\n";
      return kExitOk;
    }
    std::cout << Destination(*component) << '\n';
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

int RunProperties(const SettingsOptions& options, bool describe) {
  try {
    frame::ComponentKind kind = ComponentOf(options.component);
    // --describe reports the component's defaults and does not apply the settings.
    if (describe) {
      std::cout << DescribeProperties(kind);
      return kExitOk;
    }
    CommandNotes notes(options.strict, options.quiet);
    frame::Host host;
    host.notes = &notes;
    auto component = deliverables::CreateExport(kind, std::move(host));
    ApplySettings(*component, options, notes);
    std::string xml;
    Check(component->get_PropertiesXml(&xml));
    std::cout << xml;
    // A final newline is added only when the XML lacks one.
    if (!xml.empty() && xml.back() != '\n') std::cout << '\n';
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

}  // namespace tabulo::cli
