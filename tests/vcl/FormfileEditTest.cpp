// Edit boxes in form files: what a file sets on one reads back, and the writer leaves out what
// is at its default.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

// Converts a form's text to binary, builds the live form from it, then writes the form back out to
// text. Getters check what was read. The rewritten text shows that changed properties are stored
// and defaults are not. Streams are rewound before being read, because writing leaves the position
// at the end.
TEST(FormEdit, ReadsItsPropertiesAndWritesOnlyWhatDiffers) {
  const std::string file =
      "object EditForm: TForm\n"
      "  object NameEdit: TEdit\n"
      "    Left = 4\n"
      "    Top = 6\n"
      "    MaxLength = 12\n"
      "    ReadOnly = True\n"
      "    TabStop = False\n"
      "    Text = 'Grace'\n"
      "  end\n"
      "  object EmptyEdit: TEdit\n"
      "  end\n"
      "end\n";
  TStringStream in(file);
  TMemoryStream binary;
  ObjectTextToBinary(in, binary);
  binary.SetPosition(0);
  std::unique_ptr<TComponent> form(binary.ReadComponent(nullptr));
  auto* edit = static_cast<TEdit*>(form->FindComponent("NameEdit"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetText(), "Grace");
  EXPECT_EQ(edit->GetMaxLength(), 12);
  EXPECT_TRUE(edit->GetReadOnly());
  EXPECT_FALSE(edit->GetTabStop());
  EXPECT_EQ(edit->GetLeft(), 4);

  TMemoryStream written;
  written.WriteComponent(form.get());
  written.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(written, text);
  const std::string out = text.Data();
  EXPECT_NE(out.find("    Text = 'Grace'\n"), std::string::npos) << out;
  EXPECT_NE(out.find("    TabStop = False\n"), std::string::npos) << out;
  // Cutting from EmptyEdit's header to the end keeps NameEdit's lines, which do hold these
  // properties, out of the search. A missing header would make substr throw std::out_of_range.
  const std::string empty = out.substr(out.find("object EmptyEdit"));
  for (const char* absent : {"Text =", "MaxLength", "ReadOnly", "TabStop"})
    EXPECT_EQ(empty.find(absent), std::string::npos) << absent << " written at its default:\n" << empty;
}

}  // namespace
}  // namespace vcl::test
