// The menus tests' form: a bar of two menus (a shortcut, a separator, a disabled, a checked
// radio item and a sub-menu), read from a form file, and the places of its items.
#pragma once

#include <memory>

#include "ControlsFixture.h"
#include "menus/MenuWindow.h"
#include "vcl/Menus.h"
#include "vcl/Streams.h"

namespace vcl::ctltest {

// A colour as a capture shows it.
inline TColor Shown(TColor color) { return static_cast<TColor>(ColorToRGB(color)); }

inline const char* const kMenuForm =
    "object MenuForm: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Caption = 'Menus'\n"
    "  ClientHeight = 200\n"
    "  ClientWidth = 300\n"
    "  Menu = MainMenu1\n"
    "  object MainMenu1: TMainMenu\n"
    "    Left = 40\n"
    "    Top = 8\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object New1: TMenuItem\n"
    "        Caption = '&New'\n"
    "        ShortCut = 16462\n"
    "      end\n"
    "      object N1: TMenuItem\n"
    "        Caption = '-'\n"
    "      end\n"
    "      object Locked1: TMenuItem\n"
    "        Caption = '&Locked'\n"
    "        Enabled = False\n"
    "      end\n"
    "      object Wrap1: TMenuItem\n"
    "        Caption = '&Wrap'\n"
    "        Checked = True\n"
    "        GroupIndex = 2\n"
    "        RadioItem = True\n"
    "      end\n"
    "      object Recent1: TMenuItem\n"
    "        Caption = '&Recent'\n"
    "        object First1: TMenuItem\n"
    "          Caption = '&First'\n"
    "        end\n"
    "      end\n"
    "    end\n"
    "    object Edit1: TMenuItem\n"
    "      Caption = '&Edit'\n"
    "      Hint = 'Editing'\n"
    "      object Copy1: TMenuItem\n"
    "        Caption = '&Copy'\n"
    "        ShortCut = 16451\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

class MenuTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ReadFormData(kMenuForm, FForm);
    FMenu = As<TMainMenu>(FForm->FindComponent("MainMenu1"));
    ASSERT_NE(FMenu, nullptr);
    for (const char* name : {"New1", "Locked1", "Wrap1", "First1", "Copy1"}) {
      auto* item = As<TMenuItem>(FForm->FindComponent(name));
      ASSERT_NE(item, nullptr) << name;
      item->SetOnClick([this, n = String(name)](TObject*) { FClicked.push_back(n); });
    }
    ShowForm();
  }
  void TearDown() override {
    CloseMenus();
    FormTest::TearDown();
  }
  void Pump() { Application->ProcessMessages(); }

  // The centre of a bar item, in the form's client coordinates (the bar lies above them).
  TPoint BarItemCentre(Integer index) {
    const TRect r = menus::BarItemRects(FForm)[static_cast<size_t>(index)];
    const TRect bar = menus::BarRect(FForm);
    return Point((r.Left + r.Right) / 2 - bar.Left, (r.Top + r.Bottom) / 2 - bar.Bottom);
  }
  // The open drop-down at `level` (0: the bar item's), nullptr when none.
  menus::TMenuWindow* DropDown(Integer level) {
    Integer seen = 0;
    for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
      auto* window = As<menus::TMenuWindow>(Screen->GetForm(i));
      if (window == nullptr || !window->GetVisible()) continue;
      if (seen++ == level) return window;
    }
    return nullptr;
  }
  void ClickItem(menus::TMenuWindow* window, Integer index) {
    const TRect r = window->ItemRect(index);
    testing::PostMouseMove(window, r.Left + 10, r.Top + 3);
    testing::PostMouseDown(window, mbLeft, r.Left + 10, r.Top + 3);
    testing::PostMouseUp(window, mbLeft, r.Left + 10, r.Top + 3);
    Pump();
  }

  TMainMenu* FMenu = nullptr;
  std::vector<String> FClicked;
};

}  // namespace vcl::ctltest
