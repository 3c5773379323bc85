/*
 * Parses the tabulo command line with CLI11 and runs one subcommand's function, whose return value
 * becomes the exit code. Each subcommand binds its arguments into local structures. The global
 * --strict and --quiet flags are copied into the three SettingsOptions after parsing, because
 * fallthrough lets them appear before or after the subcommand. chart-plan has its component fixed
 * to html and takes no COMPONENT argument. Help and version end through app.exit; any other parse
 * error prints a hint and returns 2.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "commands.h"
#include "registry_commands.h"

namespace {

// These are shared by export and properties: COMPONENT is a required positional, and -s may
// repeat, collecting every NAME=VALUE in order.
void AddSettingsOptions(CLI::App& command, tabulo::cli::SettingsOptions& options) {
  command.add_option("COMPONENT", options.component, "html, word, powerpoint, excel or text, or a ProgID")
      ->required();
  command.add_option("-p,--properties", options.properties_file, "a properties XML file to put first");
  command.add_option("-s,--set", options.settings, "put one property as NAME=VALUE (repeatable)");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabulo::cli;
  CLI::App app{"tabulo: exports survey cross-tables to HTML, Word, PowerPoint, Excel and text"};
  // Exactly one subcommand must be given, so exactly one of the parsed() checks below holds.
  app.require_subcommand(1);
  // The common switches may stand before or after the command.
  app.fallthrough();
  app.set_version_flag("--version", "tabulo " TABULO_VERSION);
  bool strict = false;
  bool quiet = false;
  app.add_flag("--strict", strict, "unknown property names and replaced values are errors (exit 2)");
  app.add_flag("--quiet", quiet, "no progress and no warnings");

  SettingsOptions export_options;
  std::string tables_file;
  CLI::App* export_command = app.add_subcommand("export", "export a Tables XML document");
  AddSettingsOptions(*export_command, export_options);
  export_command->add_option("TABLES_XML", tables_file, "the Tables XML file, or - for standard input")
      ->required();
  export_command->add_option("-o,--output", export_options.destination, "the output file (Destination)");
  export_command->add_flag("--interactive", export_options.interactive,
                           "ask before replacing files and show warnings on the terminal");
  bool through_module = false;
  export_command->add_flag("--module", through_module,
                           "run the export through the component's registered module");

  SettingsOptions properties_options;
  CLI::App* properties_command =
      app.add_subcommand("properties", "print a component's properties XML after the puts");
  AddSettingsOptions(*properties_command, properties_options);
  bool describe = false;
  properties_command->add_flag("--describe", describe,
                               "list every property with its type, default, allowed values and use");

  RenderOptions render_options;
  CLI::App* render_command = app.add_subcommand("render", "render a Tables XML document as an HTML page");
  render_command
      ->add_option("TABLES_XML", render_options.tables_file, "the Tables XML file, or - for standard input")
      ->required();
  render_command->add_option("-s,--set", render_options.settings,
                             "set one renderer property as NAME=VALUE (repeatable)");
  render_command->add_option("-o,--output", render_options.output,
                             "the page file (default: standard output)");

  SettingsOptions chart_plan_options;
  chart_plan_options.component = "html";
  std::string chart_plan_tables;
  CLI::App* chart_plan_command =
      app.add_subcommand("chart-plan", "print as JSON the charts the HTML export would make of each table");
  chart_plan_command
      ->add_option("TABLES_XML", chart_plan_tables, "the Tables XML file, or - for standard input")
      ->required();
  chart_plan_command->add_option("-p,--properties", chart_plan_options.properties_file,
                                 "an HTML properties XML file to put first");
  chart_plan_command->add_option("-s,--set", chart_plan_options.settings,
                                 "put one HTML property as NAME=VALUE (repeatable)");

  std::vector<std::string> register_modules;
  CLI::App* register_command = app.add_subcommand("register", "register component modules in the registry store");
  register_command->add_option("MODULE", register_modules, "a module file (.so)")->required();
  std::vector<std::string> unregister_modules;
  CLI::App* unregister_command =
      app.add_subcommand("unregister", "remove component modules' registrations from the registry store");
  unregister_command->add_option("MODULE", unregister_modules, "a module file (.so)")->required();
  CLI::App* formats_command = app.add_subcommand("formats", "list the registered table exports");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as parse errors with exit code 0, and app.exit prints
    // their text.
    if (error.get_exit_code() == 0) return app.exit(error);
    std::cerr << "tabulo: " << error.what() << "\nRun 'tabulo --help' for usage.\n";
    return kExitUsage;
  }
  // The shared flags are known only once parsing has finished.
  for (SettingsOptions* options : {&export_options, &properties_options, &chart_plan_options}) {
    options->strict = strict;
    options->quiet = quiet;
  }
  // --module is checked before the plain export, so it selects the module path.
  if (export_command->parsed() && through_module) return RunModuleExport(export_options, tables_file);
  if (export_command->parsed()) return RunExport(export_options, tables_file);
  if (register_command->parsed()) return RunRegister(register_modules, false);
  if (unregister_command->parsed()) return RunRegister(unregister_modules, true);
  if (formats_command->parsed()) return RunFormats();
  if (render_command->parsed()) return RunRender(render_options);
  if (chart_plan_command->parsed()) return RunChartPlan(chart_plan_options, chart_plan_tables);
  // With exactly one subcommand required, reaching this line means properties was parsed.
  return RunProperties(properties_options, describe);
}
