object Form1: TForm
  Left = 8
end
object Form2: TForm
end
