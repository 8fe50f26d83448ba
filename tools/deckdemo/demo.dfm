object DemoForm: TDemoForm
  Left = 0
  Top = 0
  Width = 820
  Height = 500
  Caption = 'Group deck demo'
  object Sidebar: TGroupDeck
    Left = 8
    Top = 8
    Width = 200
    Height = 484
    Color = clWindow
    ActiveGroupIndex = 0
    ScrollSpeed = 6
    KeyboardNavigation = True
    OnChangeActiveGroup = DeckChange
    OnMouseEnter = DeckEnter
    OnMouseLeave = DeckLeave
    object TDeckPage
      Caption = 'Inbox'
      object InboxTitle: TLabel
        Left = 10
        Top = 10
        Caption = '3 unread messages'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object MailList: TListBox
        Left = 10
        Top = 32
        Width = 176
        Height = 56
        ItemHeight = 16
        Items.Strings = (
          'Ada: Meeting notes'
          'Brian: The build is green'
          'Chen: Lunch on Friday?')
        TabOrder = 0
        OnClick = MailClick
      end
      object SearchEdit: TEdit
        Left = 10
        Top = 106
        Width = 110
        Height = 23
        Text = 'invoice'
      end
      object SearchButton: TButton
        Left = 126
        Top = 105
        Width = 60
        Height = 25
        Caption = 'Search'
        OnClick = SearchClick
      end
    end
    object TDeckPage
      Caption = 'Contacts'
      object NameLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Name'
      end
      object NameEdit: TEdit
        Left = 10
        Top = 28
        Width = 176
        Height = 23
        Text = 'Grace Hopper'
      end
      object MailLabel: TLabel
        Left = 10
        Top = 60
        Caption = 'E-mail'
      end
      object MailEdit: TEdit
        Left = 10
        Top = 78
        Width = 176
        Height = 23
        Text = 'grace@example.org'
      end
      object AddButton: TButton
        Left = 10
        Top = 112
        Width = 90
        Height = 25
        Caption = 'Add contact'
        OnClick = AddContactClick
      end
    end
    object TDeckPage
      Caption = 'Calendar'
      object TodayLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Today'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object EventList: TListBox
        Left = 10
        Top = 32
        Width = 176
        Height = 72
        ItemHeight = 16
        Items.Strings = (
          '09:30  Stand-up'
          '14:00  Design review'
          '16:00  Release notes'
          '17:30  Squash with Chen')
        TabOrder = 0
        OnClick = EventClick
      end
      object NotesLabel: TLabel
        Left = 10
        Top = 114
        Caption = 'Notes'
      end
      object NotesMemo: TMemo
        Left = 10
        Top = 132
        Width = 176
        Height = 72
        Lines.Strings = (
          'Bring the slides.'
          'Ask Brian about the build.')
        TabOrder = 1
      end
    end
    object TDeckPage
      Caption = 'Archive (disabled)'
      Enabled = False
      object ArchiveLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Nobody gets here at run time'
      end
    end
    object TDeckPage
      Caption = 'Settings'
      object SettingsLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Signature'
      end
      object SignatureEdit: TEdit
        Left = 10
        Top = 28
        Width = 176
        Height = 23
        Text = 'Sent from the deck demo'
      end
      object UnreadCheck: TCheckBox
        Left = 10
        Top = 62
        Width = 176
        Height = 17
        Caption = 'Show the unread count'
        Checked = True
        State = cbChecked
        TabOrder = 1
        OnClick = SettingClick
      end
      object SoundCheck: TCheckBox
        Left = 10
        Top = 84
        Width = 176
        Height = 17
        Caption = 'Play a sound for new mail'
        TabOrder = 2
        OnClick = SettingClick
      end
      object IntervalLabel: TLabel
        Left = 10
        Top = 112
        Caption = 'Look for new mail'
      end
      object IntervalCombo: TComboBox
        Left = 10
        Top = 130
        Width = 176
        Height = 21
        Style = csDropDownList
        ItemHeight = 13
        ItemIndex = 1
        TabOrder = 3
        Text = 'every 15 minutes'
        OnChange = SettingClick
        Items.Strings = (
          'every 5 minutes'
          'every 15 minutes'
          'every hour'
          'only when asked')
      end
      object ApplyButton: TBitBtn
        Left = 10
        Top = 166
        Width = 90
        Height = 25
        Caption = 'Apply'
        TabOrder = 4
        OnClick = ApplyClick
        Kind = bkOK
      end
    end
  end
  object Details: TGroupDeck
    Left = 216
    Top = 8
    Width = 400
    Height = 200
    Color = clWindow
    GroupPosition = tgHorizontal
    ActiveGroupIndex = 1
    ScrollSpeed = 12
    KeyboardNavigation = True
    OnChangeActiveGroup = DeckChange
    OnMouseEnter = DeckEnter
    OnMouseLeave = DeckLeave
    object TDeckPage
      Caption = 'Summary'
      object SummaryLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'A deck with GroupPosition = tgHorizontal:'
      end
      object SummaryLabel2: TLabel
        Left = 10
        Top = 30
        Caption = 'the headers stand side by side, captions turned.'
      end
    end
    object TDeckPage
      Caption = 'Details'
      object DetailsLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Meeting notes, from Ada'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object DetailsLabel2: TLabel
        Left = 10
        Top = 34
        Caption = 'Click a header, or Tab here and use the arrows.'
      end
      object ReplyButton: TButton
        Left = 10
        Top = 60
        Width = 75
        Height = 25
        Caption = 'Reply'
      end
      object FlagCheck: TCheckBox
        Left = 100
        Top = 64
        Width = 150
        Height = 17
        Caption = 'Flag this message'
        TabOrder = 1
        OnClick = SettingClick
      end
    end
    object TDeckPage
      Caption = 'Attachments'
      object AttachmentsLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'notes.txt (2 KB)'
      end
    end
  end
  object Filters: TGroupDeck
    Left = 624
    Top = 8
    Width = 188
    Height = 200
    Color = clWindow
    Flat = True
    HotTrack = True
    HotTrackColor = clRed
    GroupJustification = tjCenterText
    ActiveGroupIndex = 0
    ScrollSpeed = 4
    KeyboardNavigation = True
    OnChangeActiveGroup = DeckChange
    OnMouseEnter = DeckEnter
    OnMouseLeave = DeckLeave
    object TDeckPage
      Caption = 'Flat, hot tracking'
      object FlatLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Move the mouse over'
      end
      object FlatLabel2: TLabel
        Left = 10
        Top = 28
        Caption = 'the headers below.'
      end
    end
    object TDeckPage
      Caption = 'Unread'
      object UnreadLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Only unread mail'
      end
    end
    object TDeckPage
      Caption = 'Flagged'
      object FlaggedLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Only flagged mail'
      end
    end
  end
  object LookPanel: TPanel
    Left = 216
    Top = 216
    Width = 300
    Height = 276
    Caption = ''
    object LookTitle: TLabel
      Left = 10
      Top = 8
      Caption = 'The sidebar''s look, live'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object SpeedLabel: TLabel
      Left = 10
      Top = 38
      Caption = 'ScrollSpeed'
    end
    object SlowerButton: TButton
      Left = 196
      Top = 32
      Width = 40
      Height = 25
      Caption = '-'
      OnClick = SlowerClick
    end
    object FasterButton: TButton
      Left = 242
      Top = 32
      Width = 40
      Height = 25
      Caption = '+'
      OnClick = FasterClick
    end
    object JustifyLabel: TLabel
      Left = 10
      Top = 72
      Caption = 'GroupJustification'
    end
    object JustifyButton: TButton
      Left = 196
      Top = 66
      Width = 86
      Height = 25
      Caption = 'Next'
      OnClick = JustifyClick
    end
    object PositionLabel: TLabel
      Left = 10
      Top = 106
      Caption = 'GroupPosition'
    end
    object PositionButton: TButton
      Left = 196
      Top = 100
      Width = 86
      Height = 25
      Caption = 'Turn'
      OnClick = PositionClick
    end
    object RenameLabel: TLabel
      Left = 10
      Top = 140
      Caption = 'Caption of the open group'
    end
    object CaptionEdit: TEdit
      Left = 10
      Top = 160
      Width = 180
      Height = 23
    end
    object RenameButton: TButton
      Left = 196
      Top = 159
      Width = 86
      Height = 25
      Caption = 'Rename'
      OnClick = RenameClick
    end
    object KeysLabel: TLabel
      Left = 10
      Top = 210
      Caption = 'KeyboardNavigation is on in all three decks:'
    end
    object KeysLabel2: TLabel
      Left = 10
      Top = 228
      Caption = 'Tab to a deck, arrows or Home/End between'
    end
    object KeysLabel3: TLabel
      Left = 10
      Top = 246
      Caption = 'headers, Enter or Space opens one.'
    end
  end
  object LogPanel: TPanel
    Left = 524
    Top = 216
    Width = 288
    Height = 276
    Caption = ''
    object LogTitle: TLabel
      Left = 10
      Top = 8
      Caption = 'Events, newest first'
      Font.Style = [fsBold]
      ParentFont = False
    end
  end
end
