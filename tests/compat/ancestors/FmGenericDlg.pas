unit FmGenericDlg;

interface

uses
  Classes, Controls, StdCtrls, ExtCtrls, Forms, FmBase;

type
  // The dialogs' common frame; its own ancestor's form is not in this folder.
  TGenericDlg = class (TBaseDlg)
    bvlBottom: TBevel;
    pnlBody: TPanel;
    btnHelp: TButton;
    procedure btnHelpClick(Sender: TObject);
  end;

implementation

{$R *.dfm}

end.
