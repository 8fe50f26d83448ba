object DemoForm: TDemoForm
  Left = 0
  Top = 0
  Width = 600
  Height = 300
  Caption = 'deckdemo'
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 400
    Height = 110
    BorderStyle = bsSingle
    Caption = 'A panel with a single border'
  end
  object OkButton: TButton
    Left = 10
    Top = 132
    Width = 75
    Height = 25
    Caption = 'OK'
  end
  object Label1: TLabel
    Left = 100
    Top = 138
    Caption = 'A label next to the button'
  end
  object Deck1: TGroupDeck
    Left = 420
    Top = 10
    Width = 170
    Height = 280
    ActiveGroupIndex = 1
    ScrollSpeed = 6
    OnChangeActiveGroup = DeckChange
    object TDeckPage
      Caption = 'Files'
      object Label2: TLabel
        Left = 10
        Top = 10
        Caption = 'The Files page'
      end
    end
    object TDeckPage
      Caption = 'Search'
      object Label3: TLabel
        Left = 10
        Top = 10
        Caption = 'The Search page'
      end
      object FindButton: TButton
        Left = 10
        Top = 36
        Width = 75
        Height = 25
        Caption = 'Find'
      end
    end
    object TDeckPage
      Caption = 'Bookmarks'
      object Label4: TLabel
        Left = 10
        Top = 10
        Caption = 'The Bookmarks page'
      end
    end
    object TDeckPage
      Caption = 'History'
      object Label5: TLabel
        Left = 10
        Top = 10
        Caption = 'The History page'
      end
    end
  end
end
