object Form1: TForm
  ClientHeight = 2147483647
  ClientWidth = 200000
end
