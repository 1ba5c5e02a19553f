import { Button } from '@/components/ui/button';
import { PAGE_SIZE, pagerView } from '@/lib/list-tools/pager';

export interface ListPagerProps {
  total: number;
  limit?: number;
  offset: number;
  onOffset(offset: number): void;
}

/** "Showing 1–50 of 51" with Previous and Next; nothing when the list fits on one page. */
export function ListPager({ total, limit = PAGE_SIZE, offset, onOffset }: ListPagerProps) {
  const view = pagerView(total, offset, limit);
  if (!view) return null;
  return (
    <nav aria-label="Pages" className="flex items-center justify-between gap-3 text-body text-ruvo-text-secondary">
      <span>{view.label}</span>
      <span className="flex gap-2">
        <Button
          kind="ghost"
          disabled={view.previous === null}
          onClick={() => view.previous !== null && onOffset(view.previous)}
        >
          Previous
        </Button>
        <Button kind="ghost" disabled={view.next === null} onClick={() => view.next !== null && onOffset(view.next)}>
          Next
        </Button>
      </span>
    </nav>
  );
}
