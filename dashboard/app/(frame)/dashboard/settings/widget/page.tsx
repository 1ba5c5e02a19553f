import { WidgetScreen } from '@/components/settings/widget/widget-screen';

export default function Page() {
  return <WidgetScreen />;
}
