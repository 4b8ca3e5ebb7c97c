# Merges the table rows of several runs of one benchmark into one row each: row k of every run
# (files given in run order, one run a file) becomes one row in which every number that differs
# between the runs is printed as "min / median / max"; numbers all runs agree on stay as they are.
# A verdict ("met" / "**short**") is met only if every run met it.
#
#   awk -f summarise.awk run1.md run2.md run3.md
function sortiere(a, n,   i, j, t) {
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] + 0 > t + 0; j--) a[j + 1] = a[j]; a[j + 1] = t }
}
function miejsca(s,   p) { p = index(s, "."); return p ? length(s) - p : 0 }
# The cell with its numbers taken out: numbers go to num[1..], the rest is the template.
function rozbierz(s, num,   n, t, m) {
  n = 0; t = ""
  while (match(s, /-?[0-9]+(\.[0-9]+)?/)) {
    t = t substr(s, 1, RSTART - 1) "\001"
    num[++n] = substr(s, RSTART, RLENGTH)
    s = substr(s, RSTART + RLENGTH)
  }
  num[0] = n
  return t s
}
FNR == 1 { plik++ }
/^\|/ {
  k = ++wiersze[plik]
  komorki = split($0, c, "|")
  kom[plik, k] = komorki
  for (i = 2; i < komorki; i++) {
    v = c[i]; gsub(/^ +| +$/, "", v)
    tekst[plik, k, i] = v
  }
}
END {
  najwiecej = 0
  for (p = 1; p <= plik; p++) if (wiersze[p] > najwiecej) najwiecej = wiersze[p]
  for (k = 1; k <= najwiecej; k++) {
    runy = 0
    for (p = 1; p <= plik; p++) if (k <= wiersze[p]) lista[++runy] = p
    pierwszy = lista[1]
    linia = "|"
    for (i = 2; i < kom[pierwszy, k]; i++) {
      wzor = rozbierz(tekst[pierwszy, k, i], n1)
      zgodne = 1
      for (r = 2; r <= runy; r++) {
        delete nr
        if (rozbierz(tekst[lista[r], k, i], nr) != wzor || nr[0] != n1[0]) { zgodne = 0; break }
      }
      if (zgodne) {
        # the same words in every run: only the numbers may differ
        delete wart
        for (r = 1; r <= runy; r++) {
          delete nr
          rozbierz(tekst[lista[r], k, i], nr)
          for (q = 1; q <= nr[0]; q++) wart[q, r] = nr[q]
        }
        wynik = ""; reszta = wzor; q = 0
        while ((poz = index(reszta, "\001")) > 0) {
          q++
          rozne = 0; mp = 0
          for (r = 1; r <= runy; r++) {
            a[r] = wart[q, r]; if (a[r] != a[1]) rozne = 1
            if (miejsca(a[r]) > mp) mp = miejsca(a[r])
          }
          if (rozne) {
            sortiere(a, runy)
            med = runy % 2 ? a[(runy + 1) / 2] : (a[runy / 2] + a[runy / 2 + 1]) / 2
            f = "%." mp "f"
            liczba = sprintf(f " / " f " / " f, a[1], med, a[runy])
          } else liczba = a[1]
          wynik = wynik substr(reszta, 1, poz - 1) liczba
          reszta = substr(reszta, poz + 1)
        }
        komorka = wynik reszta
      } else {
        # different words: a verdict, or texts given side by side
        spelnione = 0; werdykt = 1
        for (r = 1; r <= runy; r++) {
          v = tekst[lista[r], k, i]
          if (v ~ /short/) continue
          if (v ~ /met/) spelnione++; else werdykt = 0
        }
        if (werdykt) {
          komorka = ""
          for (r = 1; r <= runy && komorka == ""; r++) if (tekst[lista[r], k, i] ~ /short/) komorka = tekst[lista[r], k, i]
          komorka = komorka " (met in " spelnione " of " runy ")"
        } else {
          komorka = tekst[lista[1], k, i]
          for (r = 2; r <= runy; r++) komorka = komorka " / " tekst[lista[r], k, i]
        }
      }
      linia = linia " " komorka " |"
    }
    if (runy < plik) linia = linia " (" runy " of " plik " runs)"
    print linia
  }
}
