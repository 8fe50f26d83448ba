object DeckForm: TDeckForm
  Left = 0
  Top = 0
  Width = 400
  Height = 400
  Caption = 'Deck'
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Deck1: TGroupDeck
    Left = 8
    Top = 8
    Width = 150
    Height = 300
    HotTrackColor = clHighlight
    HotTrack = True
    Flat = False
    GroupPosition = tgVertical
    GroupJustification = tjLeftText
    Color = clGray
    GroupHeight = 17
    GroupFont.Charset = DEFAULT_CHARSET
    GroupFont.Color = clWindowText
    GroupFont.Height = -11
    GroupFont.Name = 'MS Sans Serif'
    GroupFont.Style = []
    ActiveGroupIndex = 0
    ScrollSpeed = 0
    OnChangeActiveGroup = DeckChange
    object TDeckPage
      Left = 0
      Top = 17
      Caption = 'Group1'
      Enabled = True
      object OkButton: TButton
        Left = 8
        Top = 8
        Width = 75
        Height = 25
        Caption = 'OK'
        TabOrder = 0
      end
    end
    object TDeckPage
      Left = 0
      Top = 0
      Caption = 'Orders'
      Enabled = True
    end
    object TDeckPage
      Left = 0
      Top = 0
      Caption = 'Group3'
      Enabled = False
    end
  end
end
