#!/usr/bin/env python3
# Longest function bodies in kalvo/ at a commit (python3 scripts/dlouhe_funkce.py [REV]): a definition starts at column 0 and its
# body runs from the "{" line at column 0 to the next "}" at column 0.
import subprocess, re, sys
rev = sys.argv[1] if len(sys.argv) > 1 else 'HEAD'
files = [f for f in subprocess.check_output(['git','ls-tree','-r','--name-only',rev,'kalvo/'],text=True).split() if f.endswith('.cpp')]
res = []
for f in files:
    lines = subprocess.check_output(['git','show',f'{rev}:{f}'],text=True,errors='replace').split('\n')
    i = 0
    while i < len(lines):
        if lines[i] == '{' and i > 0:
            j = i
            while j < len(lines) and lines[j] != '}': j += 1
            k = i - 1
            while k > 0 and lines[k].startswith(' '): k -= 1   # a wrapped signature
            name = re.sub(r'\(.*', '', lines[k]).split()[-1] if lines[k].strip() else '?'
            res.append((j - k + 1, name, f))
            i = j
        i += 1
res.sort(reverse=True)
n80 = sum(1 for r in res if r[0] >= 80)
print(f'{len(res)} functions, {n80} of 80+ lines')
for r in res[:8]: print(f'  {r[0]:4d}  {r[1]}  {r[2]}')
