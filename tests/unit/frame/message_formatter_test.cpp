/*
 * Checks that MakeMessageFormatter builds a CNXError only for the Webline component, that every
 * formatter keeps the result code it was given, and that with no message libraries set up the
 * string table supplies the text.
 */
#include "frame/message_formatter.h"

#include <gtest/gtest.h>

#include "frame/cnx_error.h"
#include "frame/component_info.h"

namespace tabulo::frame {
namespace {

TEST(MessageFormatterTest, OnlyWeblineAsksTheMessageLibrariesFirst) {
  for (ComponentKind kind : {ComponentKind::kWebline, ComponentKind::kDocline, ComponentKind::kSlideline,
                             ComponentKind::kSheetline, ComponentKind::kTextline}) {
    std::unique_ptr<CNXFormat> format = MakeMessageFormatter(Component(kind), platform::E_INVALIDARG);
    EXPECT_EQ(dynamic_cast<CNXError*>(format.get()) != nullptr, kind == ComponentKind::kWebline)
        << Component(kind).command_name;
    EXPECT_EQ(format->Result(), platform::E_INVALIDARG);
  }
}

TEST(MessageFormatterTest, WithoutLibrariesTheStringTableAnswers) {
  std::unique_ptr<CNXFormat> format = MakeMessageFormatter(Component(ComponentKind::kWebline));
  // Message 2015 with a folder argument: the expected text shows the argument put into the table's
  // entry.
  format->Format(2015, std::string("/nowhere"));
  EXPECT_EQ(format->GetText(), "The folder /nowhere does not exist or is not accessible");
}

}  // namespace
}  // namespace tabulo::frame
