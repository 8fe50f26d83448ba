object MailForm: TMailForm
  Left = 0
  Top = 0
  Width = 240
  Height = 320
  Caption = 'Mail'
  object Deck1: TGroupDeck
    Left = 8
    Top = 8
    Width = 200
    Height = 280
    ActiveGroupIndex = 0
    OnChangeActiveGroup = DeckChange
    object TDeckPage
      Caption = 'Inbox'
      object SearchEdit: TEdit
        Left = 10
        Top = 10
        Width = 120
        Height = 23
        Text = 'invoice'
      end
    end
    object TDeckPage
      Caption = 'Sent'
    end
    object TDeckPage
      Caption = 'Drafts'
      Enabled = False
    end
  end
end
