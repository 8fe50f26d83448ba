object ControlsForm: TControlsForm
  Left = 40
  Top = 30
  Width = 528
  Height = 380
  Caption = 'Controls under X'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  PixelsPerInch = 96
  TextHeight = 13
  object ListBox1: TListBox
    Left = 0
    Top = 0
    Width = 100
    Height = 288
    Align = alLeft
    ItemHeight = 13
    Items.Strings = (
      'Apple'
      'Banana'
      'Cherry'
      'Damson')
    TabOrder = 0
    OnClick = AnyClick
  end
  object Splitter1: TSplitter
    Left = 100
    Top = 0
    Width = 4
    Height = 288
    OnMoved = SplitterMoved
  end
  object PageControl1: TPageControl
    Left = 104
    Top = 0
    Width = 416
    Height = 288
    ActivePage = TabSheet1
    Align = alClient
    Images = ImageList1
    TabOrder = 1
    OnChange = AnyChange
    object TabSheet1: TTabSheet
      Caption = 'Choices'
      object Bevel1: TBevel
        Left = 8
        Top = 176
        Width = 320
        Height = 40
      end
      object Image1: TImage
        Left = 300
        Top = 8
        Width = 16
        Height = 16
        Picture.Data = {
          07544269746D617036030000424D360300000000000036000000280000001000
          000010000000010018000000000000030000130B0000130B0000000000000000
          000000DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA
          00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DC
          FA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00
          DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFAC83C14C83C14C83C14C83C14
          00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFAC83C
          14C83C14C83C14C83C14C83C14C83C14C83C14C83C1400DCFA00DCFA00DCFA00
          DCFA00DCFA00DCFA00DCFAC83C14C83C14C83C14C83C14C83C14C83C14C83C14
          C83C14C83C14C83C1400DCFA00DCFA00DCFA00DCFA00DCFA00DCFAC83C14C83C
          14C83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C1400DCFA00DCFA00
          DCFA00DCFA00DCFAC83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C14
          C83C14C83C14C83C14C83C1400DCFA00DCFA00DCFA00DCFAC83C14C83C14C83C
          14C83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C1400DCFA00
          DCFA00DCFA00DCFAC83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C14
          C83C14C83C14C83C14C83C1400DCFA00DCFA00DCFA00DCFAC83C14C83C14C83C
          14C83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C1400DCFA00
          DCFA00DCFA00DCFA00DCFAC83C14C83C14C83C14C83C14C83C14C83C14C83C14
          C83C14C83C14C83C1400DCFA00DCFA00DCFA00DCFA00DCFA00DCFAC83C14C83C
          14C83C14C83C14C83C14C83C14C83C14C83C14C83C14C83C1400DCFA00DCFA00
          DCFA00DCFA00DCFA00DCFA00DCFAC83C14C83C14C83C14C83C14C83C14C83C14
          C83C14C83C1400DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DC
          FA00DCFAC83C14C83C14C83C14C83C1400DCFA00DCFA00DCFA00DCFA00DCFA00
          DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA
          00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DC
          FA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00DCFA00
          DCFA}
      end
      object SpeedButton1: TSpeedButton
        Left = 280
        Top = 138
        Width = 40
        Height = 25
        Caption = 'Go'
        OnClick = AnyClick
      end
      object CheckBox1: TCheckBox
        Left = 8
        Top = 8
        Width = 97
        Height = 17
        Caption = 'Check &me'
        TabOrder = 0
        OnClick = AnyClick
      end
      object GroupBox1: TGroupBox
        Left = 8
        Top = 32
        Width = 160
        Height = 96
        Caption = 'Colour'
        TabOrder = 1
        object RadioButton1: TRadioButton
          Left = 12
          Top = 20
          Width = 120
          Height = 17
          Caption = 'Red'
          TabOrder = 0
          OnClick = AnyClick
        end
        object RadioButton2: TRadioButton
          Left = 12
          Top = 44
          Width = 120
          Height = 17
          Caption = 'Green'
          TabOrder = 1
          OnClick = AnyClick
        end
        object RadioButton3: TRadioButton
          Left = 12
          Top = 68
          Width = 120
          Height = 17
          Caption = 'Blue'
          TabOrder = 2
          OnClick = AnyClick
        end
      end
      object RadioGroup1: TRadioGroup
        Left = 180
        Top = 32
        Width = 160
        Height = 96
        Caption = 'Size'
        ItemIndex = 0
        Items.Strings = (
          'Small'
          'Medium'
          'Large')
        TabOrder = 2
        OnClick = AnyClick
      end
      object ComboBox1: TComboBox
        Left = 8
        Top = 140
        Width = 160
        Height = 21
        Style = csDropDownList
        ItemHeight = 13
        TabOrder = 3
        OnChange = AnyChange
        Items.Strings = (
          'One'
          'Two'
          'Three')
      end
      object BitBtn1: TBitBtn
        Left = 180
        Top = 138
        Width = 90
        Height = 25
        Action = RunAction
        TabOrder = 4
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Notes'
      ImageIndex = 1
      object Memo1: TMemo
        Left = 8
        Top = 8
        Width = 240
        Height = 120
        TabOrder = 0
        OnChange = AnyChange
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 288
    Width = 520
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Text = 'Controls'
        Width = 50
      end>
  end
  object MainMenu1: TMainMenu
    Left = 440
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Hello1: TMenuItem
        Caption = '&Hello'
        OnClick = AnyClick
      end
      object Run1: TMenuItem
        Action = RunAction
      end
    end
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupShown
    Left = 440
    Top = 40
    object Copy1: TMenuItem
      Caption = '&Copy'
      OnClick = AnyClick
    end
    object Paste1: TMenuItem
      Caption = '&Paste'
      OnClick = AnyClick
    end
  end
  object ActionList1: TActionList
    Left = 440
    Top = 72
    object RunAction: TAction
      Caption = '&Run'
      OnExecute = RunExecute
    end
  end
  object ImageList1: TImageList
    Left = 440
    Top = 136
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 200
    OnTimer = TimerTick
    Left = 440
    Top = 104
  end
end
