object CategoryDescEditFrame: TCategoryDescEditFrame
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  TabOrder = 0
  object lblDescription: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = '&Description:'
  end
  object edDescription: TEdit
    Left = 8
    Top = 28
    Width = 300
    Height = 21
    TabOrder = 0
  end
end
