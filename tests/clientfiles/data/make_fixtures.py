#!/usr/bin/env python3
"""Writes the client-file fixtures of the tests beside this script.

The files are built here from the published line layouts, not by the program's own writer,
so that the reader is tested against the layouts themselves. Run it again after changing it;
the outputs are committed.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Current layout, lines 2 to 782: line -> field.
CURRENT = {}


def put(first, names):
    for i, n in enumerate(names.split()):
        CURRENT[first + i] = n


put(2, "name1 name2")
put(4, "wage1 wage2 selfemp1 selfemp2 alimony1 alimony2 interest1 interest2")
put(12, "uniondues1 pension1 medins1 unreimbmed1 priorcs1 priorss1 priorms1 ccexpense1")
put(20, "uniondues2 pension2 medins2 unreimbmed2 priorcs2 priorss2 priorms2 ccexpense2")
put(28, "otherdesca1 otheramounta1 otherdescb1 otheramountb1")
put(32, "fedtaxoverride1 statetaxoverride1")
put(34, "otherdesca2 otheramounta2 otherdescb2 otheramountb2")
put(38, "ficaoverride1 fedstddedoverride1 statestddedoverride1 fedtaxoverride2 statetaxoverride2 "
        "ficaoverride2 fedstddedoverride2 statestddedoverride2")
put(46, "pemp1name pemp2name remp1name remp2name")
put(50, "docket exhibit requestedsupportamt county deviations incimpp lawyername incimpr estincp "
        "estincr form2date form2dependents")
put(62, "firmname firmstreet firmcity firmstate firmzip firmphone")
put(68, "copyto1 copyto2 days2answer courtcity courtzip adaphonenumber")
put(74, "eicoverride1 eicoverride2")
put(77, "qadc1 qadc2 dependents1 eicchildren1 dependents2 eicchildren2 aged1 aged2 blind1 blind2 "
        "filingstatus1 filingstatus2 childrenforsupport")
put(91, "ccchildren1")
put(93, "ccchildren2")
put(94, "petitioner petitioner_again represent")
put(97, "otherfedtaxa1 otherstatetaxa1 otherficaa1 othereica1 otherfedtaxb1 otherstatetaxb1 "
        "otherficab1 othereicb1 otherfedtaxa2 otherstatetaxa2 otherficaa2 othereica2 "
        "otherfedtaxb2 otherstatetaxb2 otherficab2 othereicb2")
put(113, "pincsource1check pincsource2check rincsource1check rincsource2check")
put(117, "assetowner samedwelling childrenreside statusmonth statusday statusyear swornmonth "
         "swornday swornyear")
put(126, "deductiondesca1 deductiondescb1 assetdesc assetvalue assetdebt retainer1 retainer2 "
         "disability1 deductionamounta1 deductionamountb1 physicalcare expensedesc expenseamount "
         "installdesc installpayment installbalance reqchildsupport reqspousalsupport "
         "reqattorneyfees disability2 deductiondesca2 deductionamounta2 deductiondescb2 "
         "deductionamountb2")
put(150, "lawyerpin split splitx splity")
put(154, "fedcreditdesc1 fedcredit1 statecreditdesc1 statecredit1 fedcreditdesc2 fedcredit2 "
         "statecreditdesc2 statecredit2")
put(162, "pstreet pcity pstate pzip pssn rstreet rcity rstate rzip rssn")
put(185, "pcountyrez rcountyrez")
put(187, "pstreetm pcitym pstatem pzipm phomephone pworkphone pdln pemp1phone")
put(195, "rstreetm rcitym rstatem rzipm rhomephone rworkphone rdln remp1phone")
put(203, "tcsamt")
put(205, "pcsamt pincsource3check pemp1street remp1street rincsource3check firmfax")
put(211, "lockcredits")
put(212, "ccfedcreditoverride1 ccstatecreditoverride1 ccstaterefundoverride1 ccnetexpenseoverride1 "
         "ccfedcreditoverride2 ccstatecreditoverride2 ccstaterefundoverride2 ccnetexpenseoverride2")
put(283, "dependents17plus1 dependents17plus2 visitdays showweekly keepspousalsupport "
         "schooldistrict1 schooldistrict2 spouseexemption1 spouseexemption2")
put(382, "notes")
put(383, "pdob rdob pmdate rmdate")
put(387, "pemp1city remp1city pemp1state remp1state pemp1zip remp1zip pemp1gyi remp1gyi")
put(395, "pemp2street remp2street pemp2city remp2city pemp2state remp2state pemp2zip remp2zip "
         "pemp2phone remp2phone pemp2gyi remp2gyi")

LINE_OF = {name: line for line, name in CURRENT.items()}

CHECKS = ("otherfedtaxa1 otherstatetaxa1 otherficaa1 othereica1 otherfedtaxb1 otherstatetaxb1 "
          "otherficab1 othereicb1 otherfedtaxa2 otherstatetaxa2 otherficaa2 othereica2 "
          "otherfedtaxb2 otherstatetaxb2 otherficab2 othereicb2").split()


def asset_row(desc, owner, value, debt):
    return f"{desc:<30}  {owner}  {value:>11} {debt:>11}"


def expense_row(desc, amount):
    return f"{desc:<30}{amount:>9}"


def installment_row(desc, payment, balance):
    return f"{desc:<30}  {payment:>10}  {balance:>10}"


def child_row(name, born, answers):
    return f"{name:<23} {born:<8}" + "".join(" " + a for a in answers)


def section(assets, expenses, installments):
    """assets: 9 lists, expenses: 12 lists, installments: one list."""
    out = [f" {len(a)} " for a in assets]
    for a in assets:
        out += a
    out += [f" {len(e)} " for e in expenses]
    for e in expenses:
        out += e
    out.append(f" {len(installments)} ")
    out += installments
    return out


def children_lines(children):
    out = [f" {len(children)} "] + children
    if children:
        out.append("")
    return out


def current_file(marker, values, assets=None, expenses=None, installments=None, children=(),
                 password="", notes_lines=None):
    lines = [""] * 784
    lines[0] = marker
    for name, value in values.items():
        lines[LINE_OF[name] - 1] = value
    lines[782] = password
    lines[783] = "begin stream"
    if notes_lines is not None:
        # How older versions wrote a note of several lines: one file line per note line.
        lines[381:382] = notes_lines
    lines += section(assets or [[]] * 9, expenses or [[]] * 12, installments or [])
    lines += children_lines(list(children))
    lines.append("end stream")
    return lines


def write(name, lines):
    with open(os.path.join(HERE, name), "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")


# ---- the full current file ----------------------------------------------------------------

full = {
    "name1": "Robert Hansen", "name2": "Maria Hansen",
    "wage1": "42000.00", "wage2": "18500.00", "selfemp1": "1200.00", "interest2": "35.50",
    "uniondues1": "300.00", "medins1": "1800.00", "priorcs2": "960.00",
    "otherdesca1": "Rental", "otheramounta1": "2400.00",
    "fedtaxoverride1": "3100.00", "ficaoverride2": "1400.00",
    "pemp1name": "Deere & Company", "remp1name": "Mercy Hospital",
    "docket": "CVCV012345", "exhibit": "A", "requestedsupportamt": "450.00", "county": "Polk",
    "deviations": "None", "lawyername": "Ann Lawyer", "form2date": "03/15/06",
    "firmname": "Lawyer & Lawyer", "firmstreet": "1 Main St", "firmcity": "Des Moines",
    "firmstate": "IA", "firmzip": "50309", "firmphone": "515-555-0100",
    "copyto1": "Clerk of Court", "days2answer": "20",
    "qadc1": "1", "qadc2": "0", "dependents1": "1", "eicchildren1": "0", "dependents2": "1",
    "eicchildren2": "0", "aged1": "No", "aged2": "No", "blind1": "No", "blind2": "Yes",
    "filingstatus1": "Married-Separated", "filingstatus2": "Head of House",
    "childrenforsupport": "2", "ccchildren1": "0", "ccchildren2": "1",
    "petitioner": "NC", "petitioner_again": "NC", "represent": "Respondent",
    "pincsource1check": " 1 ", "pincsource2check": " 0 ", "rincsource1check": " 0 ",
    "rincsource2check": " 1 ",
    "assetowner": "Husband", "samedwelling": "No", "childrenreside": "Elsewhere",
    "statusmonth": "March", "statusday": "15th", "statusyear": "2006",
    "swornmonth": "March", "swornday": "16th", "swornyear": "2006",
    "retainer1": "1500.00", "physicalcare": "Mother", "reqchildsupport": "450.00",
    "lawyerpin": "AT0001234", "split": " 0 ", "splitx": "1", "splity": "1",
    "fedcreditdesc1": "Adoption credit", "fedcredit1": "250.00", "statecredit1": "40.00",
    "pstreet": "12 Oak Ave", "pcity": "Ames", "pstate": "IA", "pzip": "50010",
    "pssn": "123-45-6789", "rstreet": "9 Elm St", "rcity": "Ankeny", "rstate": "IA",
    "rzip": "50021", "pcountyrez": "Story", "rcountyrez": "Polk", "phomephone": "515-555-0111",
    "tcsamt": "T1", "pcsamt": "P1", "pincsource3check": " 1 ", "pemp1street": "1 John Deere Pl",
    "rincsource3check": " 0 ", "firmfax": "515-555-0199", "lockcredits": " 1 ",
    "ccfedcreditoverride1": "100.00", "ccnetexpenseoverride2": "2000.00",
    "dependents17plus1": " 1 ", "dependents17plus2": " 0 ", "visitdays": "128 to 147",
    "showweekly": " 1 ", "keepspousalsupport": " 1 ",
    "schooldistrict1": "Ames 3%", "schooldistrict2": " (none selected) ",
    "spouseexemption1": " 0 ", "spouseexemption2": " 1 ",
    "notes": "Called on 3/1.\\nClient wants C:\\\\cases copy.",
    "pdob": "01/02/70", "rdob": "03/04/72", "pmdate": "06/07/95", "rmdate": "06/07/95",
    "pemp1city": "Moline", "pemp1state": "IL", "pemp1zip": "61265", "pemp1gyi": "42000",
    "pemp2street": "5 Side St", "remp2phone": "515-555-0122", "remp2gyi": "3000",
}
for i, c in enumerate(CHECKS):
    full[c] = " 1 " if i % 4 != 3 else " 0 "
full["otherficab2"] = " 0 "
full["othereica1"] = " 1 "

assets = [[] for _ in range(9)]
assets[0] = sorted([asset_row("Farm land", "J", "250000.00", "100000.00"),
                    asset_row("House", "J", "180000.00", "90000.00"),
                    asset_row("Lake cabin", "H", "Unknown", "")], key=str.lower)
assets[1] = [asset_row("2004 Ford pickup", "H", "12000.00", "3000.00")]
expenses = [[] for _ in range(12)]
expenses[0] = [expense_row("Rent", "650.00"), expense_row("Utilities", "120.00")]
expenses[6] = [expense_row("Day care", "300.00")]
installments = [installment_row("Car loan", "250.00", "3000.00")]
kids = [child_row("Emma Hansen", "05/06/99", "YNNY"), child_row("Jacob Hansen", "07/08/01", "YYNY")]
write("xnvq06-full.nvq", current_file("XNVQ06", full, assets, expenses, installments, kids))

# Computed results are for reference only: a file whose lines 294-381 hold numbers reads the
# same; the full file carries a few.
with_results = current_file("XNVQ06", full, assets, expenses, installments, kids)
with_results[293] = " 2 "      # pe1
with_results[312] = "Ma"       # sd1
with_results[363] = " .25 "    # gp
write("xnvq06-results.nvq", with_results)

# ---- older years: the same layout with the values older versions wrote -------------------

older = {
    "name1": "Older Parent", "name2": "Other Parent", "wage1": "30000.00",
    "filingstatus1": "Joint", "filingstatus2": "Separated",
    "petitioner": "Petitioner", "petitioner_again": "Respondent", "represent": "Petitioner",
    "visitdays": "1", "dependents17plus1": " 2 ", "dependents17plus2": "",
    "otherfedtaxa1": " 1 ", "otherstatetaxa1": "", "otherficaa1": " 1 ",
    "split": " 1 ", "splitx": "2", "splity": "1",
    "childrenforsupport": "3",
}
for year in range(6):
    values = dict(older, name1=f"Older Parent 200{year}")
    name = "xnvq00.dat" if year == 0 else f"xnvq0{year}.nvq"
    write(name, current_file(f"XNVQ0{year}", values, expenses=[[expense_row("Groceries", "400.00")]] + [[]] * 11))

# A password stored as typed, as versions before the check value wrote it.
write("xnvq04-password.nvq", current_file("XNVQ04", dict(older, name1="Protected Parent"), password="Secret"))

# A note of three lines written as three lines.
write("xnvq05-multiline-notes.nvq",
      current_file("XNVQ05", dict(older, pdob="01/02/70", pemp2gyi="5000"),
                   children=[child_row("Ann Older", "01/01/00", "NNNN")],
                   notes_lines=["First line of the note", "", "Third line"]))

# ---- the 1999 layout --------------------------------------------------------------------


def file_1999(values, assets, expenses, installments, children, block, password):
    lines = [""] * 149
    lines[0] = "XNVQ99"
    for name, value in values.items():
        lines[LINE_OF[name] - 1] = value
    lines += section(assets, expenses, installments)
    lines += [f" {len(children)} "] + children + ([""] if children else [])
    # B1 to B70 hold what the current layout keeps on lines 150 to 219.
    b = [""] * 70
    for name, value in block.items():
        b[LINE_OF[name] - 150] = value
    lines += b
    lines += [""] * 65
    lines.append(password)
    return lines


v99 = {
    "name1": "Nineteen Ninety", "name2": "Nine Custodial", "wage1": "25000.00",
    "filingstatus1": "Separated", "filingstatus2": "Joint",
    "petitioner": "PETITIONER", "petitioner_again": "respondent", "represent": "Respondent",
    "otherfedtaxa1": " 1 ", "otherstatetaxa1": "0", "otherficaa1": "1.4",
    "pincsource1check": " 1 ", "assetowner": "Wife", "deductionamountb2": "12.00",
    "childrenforsupport": "2",
}
b99 = {
    "lawyerpin": "PIN99", "split": " 2 ", "splitx": "1", "splity": "1",
    "fedcreditdesc1": "Old credit", "statecredit2": "15.00",
    "pstreet": "99 Old Rd", "rssn": "987-65-4321",
    "pcountyrez": "Linn", "remp1phone": "319-555-0199", "tcsamt": "TC",
    "pcsamt": "PC", "pincsource3check": " 1 ", "pemp1street": "Old Works", "remp1street": "Old Shop",
    "rincsource3check": " 1 ", "firmfax": "319-555-0100", "lockcredits": " 1 ",
    "ccfedcreditoverride1": "10.00", "ccnetexpenseoverride2": "20.00",
}
assets99 = [[] for _ in range(9)]
assets99[0] = [asset_row("Acreage", "J", "90000.00", "1000.00"),
               asset_row("Duplex", "W", "70000.00", "20000.00"),
               asset_row("Lot", "J", "5000.00", "")]
exp99 = [[] for _ in range(12)]
exp99[2] = [expense_row("Gas", "80.00"), expense_row("Bus pass", "30.00")]
kids99 = [child_row("Old Child One", "02/03/90", "YYYY"), child_row("Old Child Two", "04/05/92", "NNNN")]
write("xnvq99.dat", file_1999(v99, assets99, exp99, [], kids99, b99, ""))
write("xnvq99-password.dat", file_1999(dict(v99, name1="Secret Ninety"), [[]] * 9, [[]] * 12, [], [],
                                       b99, "Tiger"))

# ---- a file of the old DOS program: 235 lines ----------------------------------------------

write("dos-program.dat", ["DOS CLIENT"] + [f"{i}" for i in range(2, 236)])
