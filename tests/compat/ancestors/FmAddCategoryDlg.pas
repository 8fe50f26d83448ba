unit FmAddCategoryDlg;

interface

uses
  Classes, Controls, StdCtrls, ExtCtrls, FmGenericDlg, FrCategoryDescEdit;

type
  TAddCategoryDlg = class(FmGenericDlg.TGenericDlg)
    frmDescription: TCategoryDescEditFrame;
    procedure btnOKClick(Sender: TObject);
  end;

implementation

{$R *.dfm}

end.
