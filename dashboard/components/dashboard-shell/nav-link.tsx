import Link from 'next/link';
import { cn } from '@/lib/cn';
import { isNavActive, tourAnchor, type NavItem } from '@/lib/dashboard-shell/nav';

/** A navigation entry: highlighted and marked as the current page when active; the tour finds it by data-tour. */
export function NavLink({
  item,
  path,
  className,
  activeClassName,
  label,
}: {
  item: NavItem;
  path: string;
  className?: string;
  activeClassName?: string;
  label?: string;
}) {
  const active = isNavActive(item.href, path);
  return (
    <Link
      href={item.href}
      data-tour={tourAnchor(item.href)}
      aria-current={active ? 'page' : undefined}
      className={cn(className, active && activeClassName)}
    >
      {label ?? item.label}
    </Link>
  );
}
