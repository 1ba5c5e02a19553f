"""compare_page_hashes.py TABLE_TOOL NODE HASH_SCRIPT EXPORT: the program's page hash table must list, for every
exported document, exactly the hashes the dashboard's own reading of that document gives, in order."""

import json
import subprocess
import sys

table_tool, node, hash_script, export = sys.argv[1:5]
embedded = json.loads(subprocess.run([table_tool], check=True, capture_output=True, text=True).stdout)
documents = json.loads(subprocess.run([node, hash_script, export], check=True, capture_output=True, text=True).stdout)

problems = []
if set(embedded) != set(documents):
    problems.append(f"pages differ: only embedded {sorted(set(embedded) - set(documents))[:5]}, "
                    f"only exported {sorted(set(documents) - set(embedded))[:5]}")
for page, hashes in documents.items():
    if page in embedded and embedded[page] != hashes:
        problems.append(f"{page}: embedded {embedded[page]} but the document has {hashes}")
inline = sum(len(h) for h in documents.values())
print(f"{len(documents)} pages, {inline} inline scripts compared")
if problems:
    print("\n".join(problems[:20]))
    sys.exit(1)
