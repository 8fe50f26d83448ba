# formtool on the guide's form file (mail.dfm): its component tree, both formats, a picture,
# the deck's verbs, and the package's description.
formtool check mail.dfm
formtool convert --to binary mail.dfm mail.bin
formtool check mail.bin | head -2
formtool render mail.dfm mail.png && echo "mail.png written"
formtool check missing.dfm 2>&1 || echo "exit status $?"
formtool verbs mail.dfm Deck1
formtool verb mail.dfm Deck1 2 --answer Inbox2 -o renamed.dfm && grep "Inbox" renamed.dfm
formtool verb mail.dfm Nope 0 2>&1 || echo "exit status $?"
build=$(dirname "$(command -v formtool)")  # the build folder, e.g. build/release
formtool package "$build/libdeckpack40.so" | head -7
